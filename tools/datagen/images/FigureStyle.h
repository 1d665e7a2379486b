// How one character of the cast looks: the data every figure painter reads.
#pragma once

#include "tools/datagen/images/Colour.h"

namespace imagegen {

enum class HairCut { Bob, Long, Ponytail, TwinTails, Buns, Short, Wavy, Hime };
enum class Outfit { Dress, Kimono, Coat, Robe, Hakama };
enum class Wings { None, Leaf, Feather, Crystal, Firefly, Ghost, Shawl };
enum class Headwear {
    None,
    Ribbon,
    Hood,
    Goggles,
    MapleClip,
    Crown,
    Horns,
    Lantern,
    Bonnet,
    Ears,
    Snowflake,
    Veil
};
enum class Prop { None, Bow, Fan, Lantern, Flask, Book, Kite, Wrench, Bell, Wand };
enum class Expression { Normal, Happy, Surprised, Angry, Sad };
inline constexpr int kExpressionCount = 5;

struct FigureStyle {
    const char* id;      // file-name stem, e.g. "pl0"
    const char* name;    // Japanese display name
    const char* romaji;  // for the English credits
    Colour hair;
    Colour eyes;
    Colour skin;
    Colour dress;
    Colour trim;
    Colour accent;
    Colour wingColour;
    HairCut cut;
    Outfit outfit;
    Wings wings;
    Headwear headwear;
    Prop prop;
    double hairLength;  // 0 short .. 1 to the waist
};

}  // namespace imagegen
