/*
 * Holds the look of the drawn characters as one constant table and hands out entries by index. An
 * entry joins names, colours, a choice of hair, outfit, wings, headwear and prop, and a closing
 * number. Painters such as BustPainter work from an entry alone, so a character's appearance is
 * changed here and not in the drawing code. CastStyle is the way in, and it answers each index
 * with a usable entry.
 */
#include "tools/datagen/images/Cast.h"

namespace imagegen {
namespace {

// The two skin tones are shared between entries, so a change here reaches every character that
// names the tone. The bust's face derives its lighter top and its warmer lower shade from this one
// colour.
constexpr Colour kFair = Colour::Hex(0xFCE5D4);
constexpr Colour kPale = Colour::Hex(0xF6E6E6);
// Fills the wing colour's place in entries without wings, because the values are positional and
// none can be left out in the middle. Each entry that uses it has Wings::None, but sub4 has
// Wings::None with a visible colour, so alpha 0 is no test for missing wings.
constexpr Colour kNoWing{0, 0, 0, 0};

// The position in the table is the id given to CastStyle, so inserting or reordering entries
// changes who an id stands for. The order does not follow the name strings: pl0 is 0, boss1 is 4,
// but boss6 is 11, after bossEx2, and sub4 is 17, after sub5b. New entries fit at the end, with
// kCastCount raised to match: too many entries fail to compile, while too few leave blank ones at
// the end. Values follow the member order of FigureStyle, so a member added there in the middle
// shifts the rest.
constexpr FigureStyle kCast[kCastCount] = {
    {"pl0", "椎名 ミドリ", "Shiina Midori", Colour::Hex(0x7A5238), Colour::Hex(0x3FA048), kFair,
     Colour::Hex(0x4E9E48), Colour::Hex(0xF3EBD0), Colour::Hex(0xE0B040), kNoWing, HairCut::Short,
     Outfit::Coat, Wings::None, Headwear::Goggles, Prop::Kite, 0.2},
    {"pl1", "紅葉 アカネ", "Momiji Akane", Colour::Hex(0xB82A2A), Colour::Hex(0xC23A30), kFair,
     Colour::Hex(0xF4F0EA), Colour::Hex(0xC8322E), Colour::Hex(0xF0A030), kNoWing,
     HairCut::Ponytail, Outfit::Hakama, Wings::None, Headwear::MapleClip, Prop::Bow, 0.8},
    {"pl2", "菫 シオン", "Sumire Shion", Colour::Hex(0x6A4AA8), Colour::Hex(0xB04ACF), kFair,
     Colour::Hex(0xA04CB8), Colour::Hex(0xF2EEF6), Colour::Hex(0x40C8B0), kNoWing, HairCut::Buns,
     Outfit::Coat, Wings::None, Headwear::Ribbon, Prop::Flask, 0.4},
    {"pl3", "氷見 ユウ", "Himi Yuu", Colour::Hex(0xC8D8F0), Colour::Hex(0x3C70D8), kPale,
     Colour::Hex(0x2C4C90), Colour::Hex(0x9CC8FF), Colour::Hex(0xF0D070),
     Colour::Hex(0xBFE0FF, 0.6), HairCut::Bob, Outfit::Kimono, Wings::Ghost, Headwear::Lantern,
     Prop::Lantern, 0.3},
    {"boss1", "琥珀", "Kohaku", Colour::Hex(0xE07A20), Colour::Hex(0xD09020), kFair,
     Colour::Hex(0xD85A24), Colour::Hex(0xF6D07A), Colour::Hex(0x7A3A18),
     Colour::Hex(0xF09A38, 0.8), HairCut::Wavy, Outfit::Dress, Wings::Leaf, Headwear::MapleClip,
     Prop::None, 0.7},
    {"boss2", "霞", "Kasumi", Colour::Hex(0xDCE6EA), Colour::Hex(0x3A9A94), kPale,
     Colour::Hex(0x5E9C98), Colour::Hex(0xF4F8F8), Colour::Hex(0x22484A),
     Colour::Hex(0xF0F4F6, 0.85), HairCut::Long, Outfit::Robe, Wings::Feather, Headwear::Veil,
     Prop::None, 1.0},
    {"boss3", "絡繰 鈴", "Karakuri Suzu", Colour::Hex(0x4A3028), Colour::Hex(0xD8A040), kFair,
     Colour::Hex(0x8E2E30), Colour::Hex(0xD8B060), Colour::Hex(0x3A3A46), kNoWing,
     HairCut::TwinTails, Outfit::Dress, Wings::None, Headwear::Bonnet, Prop::Wrench, 0.6},
    {"boss4", "蛍火 凛", "Hotarubi Rin", Colour::Hex(0x1E2A48), Colour::Hex(0xB8F040), kFair,
     Colour::Hex(0x243458), Colour::Hex(0xC8F060), Colour::Hex(0xF0E890),
     Colour::Hex(0xC8FF70, 0.55), HairCut::Long, Outfit::Robe, Wings::Firefly, Headwear::Ribbon,
     Prop::Lantern, 0.9},
    {"boss5", "白雪 神楽", "Shirayuki Kagura", Colour::Hex(0xF4F6FF), Colour::Hex(0xD8A030), kPale,
     Colour::Hex(0xF8F8FF), Colour::Hex(0xC83040), Colour::Hex(0xE8C25A),
     Colour::Hex(0xBFE6FF, 0.8), HairCut::Long, Outfit::Kimono, Wings::Crystal, Headwear::Crown,
     Prop::Bell, 1.0},
    {"bossEx1", "天音", "Amane", Colour::Hex(0x5AA8E8), Colour::Hex(0x8A5CC7), kFair,
     Colour::Hex(0xEAF2FF), Colour::Hex(0x8A5CC7), Colour::Hex(0xE8C25A),
     Colour::Hex(0xE8F4FF, 0.75), HairCut::Long, Outfit::Robe, Wings::Shawl, Headwear::Snowflake,
     Prop::Fan, 1.0},
    {"bossEx2", "お餅さま", "Omochi-sama", Colour::Hex(0xFFF8F0), Colour::Hex(0x5A3A30), kFair,
     Colour::Hex(0xF4B8C8), Colour::Hex(0x7CC070), Colour::Hex(0xE8C25A), kNoWing, HairCut::Bob,
     Outfit::Dress, Wings::None, Headwear::Crown, Prop::None, 0.2},
    {"boss6", "栞", "Shiori", Colour::Hex(0x2A2230), Colour::Hex(0xB02A30), kFair,
     Colour::Hex(0xEFE4CC), Colour::Hex(0x2A2230), Colour::Hex(0xB02A30), kNoWing, HairCut::Hime,
     Outfit::Hakama, Wings::None, Headwear::Ribbon, Prop::Book, 0.9},
    {"bossCF1", "霜月 玲", "Shimotsuki Rei", Colour::Hex(0xC8C0E8), Colour::Hex(0x7060C0), kPale,
     Colour::Hex(0x8C80C8), Colour::Hex(0xF0F0FF), Colour::Hex(0x5AC8E8),
     Colour::Hex(0xE0E8FF, 0.7), HairCut::TwinTails, Outfit::Dress, Wings::Crystal, Headwear::Ears,
     Prop::Wand, 0.5},
    {"sub1", "紅葉姉さん", "Momiji", Colour::Hex(0xC84028), Colour::Hex(0x8A3020), kFair,
     Colour::Hex(0xE8782E), Colour::Hex(0xF8E0B0), Colour::Hex(0x8A3020),
     Colour::Hex(0xF0A040, 0.75), HairCut::Long, Outfit::Dress, Wings::Leaf, Headwear::Ribbon,
     Prop::None, 0.8},
    {"sub2", "鷺", "Sagi", Colour::Hex(0x9AA8B0), Colour::Hex(0x305060), kPale,
     Colour::Hex(0x708890), Colour::Hex(0xE8F0F0), Colour::Hex(0x304050),
     Colour::Hex(0xE8F0F2, 0.8), HairCut::Bob, Outfit::Robe, Wings::Feather, Headwear::None,
     Prop::None, 0.4},
    {"sub5a", "右近", "Ukon", Colour::Hex(0xD84A30), Colour::Hex(0xE0A020), kFair,
     Colour::Hex(0xF2F0EC), Colour::Hex(0xD83A30), Colour::Hex(0xE8C25A), kNoWing, HairCut::Short,
     Outfit::Hakama, Wings::None, Headwear::Horns, Prop::None, 0.2},
    {"sub5b", "左近", "Sakon", Colour::Hex(0x3A5AB0), Colour::Hex(0x40A0E0), kFair,
     Colour::Hex(0xF2F0EC), Colour::Hex(0x3A5AB0), Colour::Hex(0xC8D0E0), kNoWing, HairCut::Short,
     Outfit::Hakama, Wings::None, Headwear::Horns, Prop::None, 0.2},
    {"sub4", "舞", "Mai", Colour::Hex(0x302848), Colour::Hex(0xE05080), kFair,
     Colour::Hex(0xE05080), Colour::Hex(0xF8E8F0), Colour::Hex(0xF0D070),
     Colour::Hex(0xFFC0D8, 0.6), HairCut::Ponytail, Outfit::Kimono, Wings::None, Headwear::Ribbon,
     Prop::Fan, 0.6},
    {"fairyLeaf", "葉の妖精", "Leaf fairy", Colour::Hex(0x6AB048), Colour::Hex(0x2A7A30), kFair,
     Colour::Hex(0x8ACB5A), Colour::Hex(0xF0F4D0), Colour::Hex(0x3A7A2A),
     Colour::Hex(0xC8FFB0, 0.6), HairCut::Bob, Outfit::Dress, Wings::Leaf, Headwear::None,
     Prop::None, 0.3},
    {"fairyMaple", "紅葉の妖精", "Maple fairy", Colour::Hex(0xD04A2A), Colour::Hex(0x8A2A20), kFair,
     Colour::Hex(0xE86A3A), Colour::Hex(0xF8E0C0), Colour::Hex(0x8A2A20),
     Colour::Hex(0xFFC090, 0.6), HairCut::Bob, Outfit::Dress, Wings::Leaf, Headwear::None,
     Prop::None, 0.3},
    {"fairySnow", "雪の妖精", "Snow fairy", Colour::Hex(0xE8F0FF), Colour::Hex(0x4A80D0), kPale,
     Colour::Hex(0x8CC0F0), Colour::Hex(0xFFFFFF), Colour::Hex(0x3A60A0),
     Colour::Hex(0xD0ECFF, 0.6), HairCut::Bob, Outfit::Dress, Wings::Crystal, Headwear::None,
     Prop::None, 0.3},
    {"fairyMist", "霧の妖精", "Mist fairy", Colour::Hex(0x8890A8), Colour::Hex(0x504870), kPale,
     Colour::Hex(0xA898C8), Colour::Hex(0xF0ECF8), Colour::Hex(0x484060),
     Colour::Hex(0xE0D8F8, 0.55), HairCut::Bob, Outfit::Dress, Wings::Feather, Headwear::None,
     Prop::None, 0.3},
};

}  // namespace

// The reference points into a table that lasts for the whole program. This matters because
// BustPainter keeps a reference to its style instead of a copy.
const FigureStyle& CastStyle(int id) {
    // An id outside the table, such as -1 or kCastCount, yields the first entry, pl0, and no
    // error. A wrong id therefore shows up as the wrong character in a picture.
    if (id < 0 || id >= kCastCount) {
        return kCast[0];
    }
    return kCast[id];
}

}  // namespace imagegen
