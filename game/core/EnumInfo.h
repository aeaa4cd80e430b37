#pragma once
// What the game knows about an enumeration's values: their order, names and
// the description text written beside them. An enumeration that wants to be
// counted, drawn at random or described specialises EnumInfo:
//
//   template <> struct EnumInfo<ItemType> {
//     static constexpr std::array<EnumEntry<ItemType>, 3> Entries{{
//         {ItemType::Skin, "Skin", "Character skin"}, {ItemType::Weapon, "Weapon"}, {ItemType::Deco, "Deco"}}};
//   };
#include <cstddef>

namespace game {

template <class E>
struct EnumEntry {
  E Value;
  const char* Name;
  const char* Description = nullptr;  // none: the name describes the value
};

template <class E>
struct EnumInfo;

// The position of `value` in its enumeration's entries; -1 when it is not one of them.
template <class E>
int EnumIndexOf(E value) {
  const auto& entries = EnumInfo<E>::Entries;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Value == value) return static_cast<int>(i);
  return -1;
}

}  // namespace game
