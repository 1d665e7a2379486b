// The list of every image file the generator writes.
#pragma once

#include <vector>

#include "tools/datagen/images/ImageRecipe.h"

namespace imagegen {

// Orb looks (Art::Orb variant2).
enum OrbStyle { kPlainOrb, kOptionOrb, kSealOrb, kIceOrb, kLaserOrb, kBossLight };
// Ring looks (Art::Ring variant).
enum RingStyle { kShockRing, kSoftRing, kDarkRing, kRuneRing, kPetalRing };
// Enemy sheets of small figures (Art::FairySheet variant).
enum FairySet { kSmallFairies, kBigFairies, kTwinLeft, kTwinRight, kDolls };
// Floor tiles (Art::FloorTile variant).
enum Terrain {
    kMaplePath,
    kMarshWater,
    kMarshLilies,
    kBoardwalk,
    kHeronPond,
    kGorgeRock,
    kGorgeBridge,
    kGorgeStation,
    kNightForest,
    kNightMist,
    kSnowfield,
    kSnowIslands,
    kSnowIslandsHigh,
    kMochiMeadow,
    kMochiClouds,
    kThawPath,
    kSpringMeadow,
    kBlossomPath,
    kTerrainCount
};
// Flat pictures (Art::Backdrop variant).
enum BackdropId {
    kShrineSky,
    kShrineRoad,
    kShrineLanterns,
    kRoadHaze,
    kSkyBelow,
    kAurora,
    kPetalStream,
    kMochiSky,
};

const std::vector<ImageRecipe>& ImageTable();

}  // namespace imagegen
