#include "game/localization/ArabicTable.h"

#include <algorithm>

namespace zr {

ArabicTable::ArabicTable()
    : _mapList{
          {0x0621, 0xFE80},  // Hamza
          {0x0627, 0xFE8D},  // Alef
          {0x0623, 0xFE83},  // AlefHamza
          {0x0624, 0xFE85},  // WawHamza
          {0x0625, 0xFE87},  // AlefMaksoor
          {0x0626, 0xFE89},  // HamzaNabera
          {0x0628, 0xFE8F},  // Ba
          {0x062A, 0xFE95},  // Ta
          {0x062B, 0xFE99},  // Tha2
          {0x062C, 0xFE9D},  // Jeem
          {0x062D, 0xFEA1},  // H7aa
          {0x062E, 0xFEA5},  // Khaa2
          {0x062F, 0xFEA9},  // Dal
          {0x0630, 0xFEAB},  // Thal
          {0x0631, 0xFEAD},  // Ra2
          {0x0632, 0xFEAF},  // Zeen
          {0x0633, 0xFEB1},  // Seen
          {0x0634, 0xFEB5},  // Sheen
          {0x0635, 0xFEB9},  // S9a
          {0x0636, 0xFEBD},  // Dha
          {0x0637, 0xFEC1},  // T6a
          {0x0638, 0xFEC5},  // T6ha
          {0x0639, 0xFEC9},  // Ain
          {0x063A, 0xFECD},  // Gain
          {0x0641, 0xFED1},  // Fa
          {0x0642, 0xFED5},  // Gaf
          {0x0643, 0xFED9},  // Kaf
          {0x0644, 0xFEDD},  // Lam
          {0x0645, 0xFEE1},  // Meem
          {0x0646, 0xFEE5},  // Noon
          {0x0647, 0xFEE9},  // Ha
          {0x0648, 0xFEED},  // Waw
          {0xFBFD, 0xFBFC},  // Ya (Farsi Yeh final form)
          {0x06CC, 0xFBFC},  // Ya (Farsi Yeh)
          {0x0622, 0xFE81},  // AlefMad
          {0x0629, 0xFE93},  // TaMarboota
          {0x067E, 0xFB56},  // PersianPe
          {0x0686, 0xFB7A},  // PersianChe
          {0x0698, 0xFB8A},  // PersianZe
          {0x06AF, 0xFB92},  // PersianGaf
          {0x06A9, 0xFB8E},  // PersianGaf2
          // Left as it is, a final Alef Maksura would stand isolated beside a joining letter and
          // break the word ("على") apart; it has an isolated and a final form and joins nothing after.
          {0x0649, 0xFEEF},  // AlefMaksura
      } {}

const ArabicTable& ArabicTable::ArabicMapper() {
    static const ArabicTable table;
    return table;
}

char32_t ArabicTable::Convert(char32_t code) const {
    if ((code < 0x0621 || code > 0x06CC) && code != 0xFBFD) return code;  // no letter of the table
    auto it = std::find_if(_mapList.begin(), _mapList.end(),
                           [code](const ArabicMapping& m) { return m.from == code; });
    return it == _mapList.end() ? code : it->to;
}

}  // namespace zr
