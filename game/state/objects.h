// The 45 collectable objects by number. An object's number names its icon
// `md<n>` in the inventory strip and frame n of the big picture `called`; the
// main timeline's `array` holds the numbers of the objects held.
//
//   inv.subtakeInv(object::Key);                 // the key flies into the first slot
//   if (inv.isSelected(object::Bottle)) ...
//   for (int n = 1; n <= object::kCount; ++n) ...
//
// Each is named after the flag its taking sets. Coins, cards and glasses are
// counted: more than one piece of each is found, and the icon shows how many.
#pragma once

namespace game::object {

enum Number : int {
    Liquid = 1,
    Paper,
    Screw,  ///< turns the four screws of the board; it stays selected for all four
    Board,
    Pendrive,
    Camera,
    Brush,
    Cable,
    Card,  ///< the card the card machine takes; not the counted cards
    Slide,
    Flash,
    Torch,
    Key,
    Print,
    CardMachine,
    Remote,
    Tube,
    Bottle,
    NewLiquid,
    Cap,
    Water,
    Spray,
    Battery,
    Plate,
    FirstPipe,
    SecondPipe,
    Pen,
    Cell,
    NewPen,
    Cam,  ///< the camera made whole
    Bowl,
    Scissors,
    Coins,        ///< counted, two pieces
    Cards,        ///< counted, two pieces
    Glass,        ///< counted, four empty glasses
    Ice,
    Coffee,
    Tea,
    FirstJuice,
    SecondJuice,
    NewBrush,
    IdCard,
    PrintCard,
    NewIdCard,
    Glasses,  ///< the four glasses with the poured drinks, handed out once one is poured
};

/// How many object numbers there are: they run from 1 to kCount.
inline constexpr int kCount = Glasses;

// The numbers are stored in saves and named by the art: an entry slipped in would shift them all.
static_assert(Screw == 3 && CardMachine == 15 && Coins == 33 && NewIdCard == 44 && kCount == 45);

}  // namespace game::object
