/*
 * Builds the style records that tell the figure drawing what to wear. A pirate starts from a
 * common living base and gets its own clothes; a zombie takes a pirate's outfit or the plain rags,
 * is made undead, and is then changed by the skin that the folder number selects. The helpers edit
 * a style in place or return a changed copy, and later steps overwrite earlier ones, so their
 * order decides the result.
 */
#include "tools/artgen/Outfits.h"

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Paint kBlack = Paint::hex(0x2A2424, 0x171313);
constexpr Paint kBrownTrousers = Paint::hex(0x8A6A48, 0x624A31);
constexpr Paint kGreyTrousers = Paint::hex(0x6E7B85, 0x4E5960);

// The base of all pirates. FigureStyle defaults to an undead figure with a zombie head, so both
// fields must be set here.
FigureStyle human() {
  FigureStyle s;
  s.undead = false;
  s.head = HeadShape::Human;
  s.skin = kHumanSkin;
  s.shirt = kCream;
  s.trousers = kBrownTrousers;
  s.shoes = kBlack;
  return s;
}

// The plain zombie: the herd's first, a castaway in rags.
FigureStyle plainZombie() {
  // Relies on the defaults for undead and the zombie head, and sets just skin, clothes and hair.
  FigureStyle s;
  s.skin = kZombieSkin;
  s.shirt = Paint::hex(0xC9B38A, 0x9C875F);
  s.trousers = Paint::hex(0x5D6D8A, 0x414E66);
  s.shoes = Paint::hex(0x5A4030, 0x3C2A1F);
  s.hat = Hat::Hair;
  s.hatPaint = Paint::hex(0x3E3A2A, 0x26231A);
  return s;
}

// Clothes gone dull and dirty on the undead.
Paint worn(const Paint& p) { return p.mix(Colour::hex(0x6B6450), 0.18); }

// Works on its own copy, so the pirate's style is left as it was. Shirt, trousers, coat, vest and
// stripes are dulled; hat, shoes, belt and trim keep their colours.
FigureStyle zombify(FigureStyle s) {
  s.undead = true;
  s.head = HeadShape::Zombie;
  s.skin = kZombieSkin;
  s.shirt = worn(s.shirt);
  s.trousers = worn(s.trousers);
  if (s.coat) s.coat = worn(*s.coat);
  if (s.vest) s.vest = worn(*s.vest);
  if (s.stripes) s.stripes = worn(*s.stripes);
  // The beard gets a fixed colour instead of a dulled one, so all undead pirates with beards match
  // until a skin changes it.
  if (s.beard) s.beard = Paint::hex(0x7C7F5A, 0x575A3E);
  s.barefoot = false;
  s.shortTrousers = false;
  // Firearms become clubs, while a sword is still held as a sword. This reads the weapon, so it
  // has to be chosen beforehand.
  s.club = s.weapon == Weapon::Pistol || s.weapon == Weapon::Musket;
  return s;
}

// The main colour of a look, kept by the skins that replace the clothes.
Paint mainColour(const FigureStyle& s) { return s.coat ? *s.coat : s.shirt; }

// Shifts the clothes and the hat towards one colour. Shoes move half as far: 0.2 when t is 0.4.
// Skin, beard, belt and trims are untouched, so a skin that wants them changed must set them
// itself.
void applyTint(FigureStyle& s, const Colour& towards, double t) {
  s.shirt = s.shirt.mix(towards, t);
  s.trousers = s.trousers.mix(towards, t);
  s.shoes = s.shoes.mix(towards, t * 0.5);
  if (s.coat) s.coat = s.coat->mix(towards, t);
  if (s.vest) s.vest = s.vest->mix(towards, t);
  if (s.stripes) s.stripes = s.stripes->mix(towards, t);
  s.hatPaint = s.hatPaint.mix(towards, t);
}

// look must be from 1 to 9, because look - 1 indexes the nine colour pairs. Weapon, beard, eye
// patch and skin are kept from the outfit below.
void jester(FigureStyle& s, int look) {
  static constexpr Paint kPairs[9][2] = {
      {Paint::hex(0x7D3C98), Paint::hex(0xF4C430)}, {Paint::hex(0xC0392B), Paint::hex(0xF4C430)},
      {Paint::hex(0x2E4A8C), Paint::hex(0xF3EAD3)}, {Paint::hex(0x2E8B57), Paint::hex(0x7D3C98)},
      {Paint::hex(0x2874A6), Paint::hex(0xE67E22)}, {Paint::hex(0x138D75), Paint::hex(0xC0392B)},
      {Paint::hex(0xC0392B), Paint::hex(0x22313F)}, {Paint::hex(0x7D3C98), Paint::hex(0x58D68D)},
      {Paint::hex(0xE67E22), Paint::hex(0x22313F)}};
  const Paint& a = kPairs[look - 1][0];
  const Paint& b = kPairs[look - 1][1];
  s.shirt = a;
  s.harlequin = b;
  // Layers that would cover or compete with the diamond pattern are removed.
  s.coat.reset();
  s.vest.reset();
  s.stripes.reset();
  s.bareArms = false;
  s.trousers = b.darker(0.25);
  s.hat = Hat::Jester;
  s.hatPaint = a;
  s.hatTrim = b;
  s.ruff = true;
}

void spaceSuit(FigureStyle& s) {
  // Must be read before the shirt is replaced and the coat removed, since it comes from one of
  // them. It is a copy and so survives those changes; belt and badge keep the look recognisable.
  const Paint accent = mainColour(s);
  const Paint suit = Paint::hex(0xE6EBEE, 0xAEB8BF).mix(accent.base, 0.35);
  s.belt = accent;
  s.emblem = accent;
  s.skin = Paint::hex(0xA6D86A, 0x6FA540);
  s.shirt = suit;
  s.trousers = suit;
  s.shoes = Paint::hex(0x7D8890, 0x57616A);
  s.coat.reset();
  s.vest.reset();
  s.stripes.reset();
  s.bareArms = false;
  s.tattoos = false;
  // The bubble encloses the head, so the hat goes.
  s.hat = Hat::None;
  s.bubble = true;
}

void santa(FigureStyle& s, int look) {
  // Throws away the outfit chosen for the look, including its weapon and build. From here on the
  // look matters only when it is 2, which gives the big figure with the candy cane.
  s = plainZombie();
  s.coat = Paint::hex(0xD0312D, 0x9C2220);
  s.shirt = kCream;
  s.trousers = Paint::hex(0xC22E2A, 0x8E201D);
  s.shoes = kBlack;
  s.fur = true;
  s.belt = kBlack;
  s.trim = kBlack;
  s.hat = Hat::Santa;
  s.hatPaint = Paint::hex(0xD0312D, 0x9C2220);
  s.beard = Paint::hex(0xF5F2EA, 0xCFC8B8);
  s.weapon = look == 2 ? Weapon::CandyCane : Weapon::None;
  s.build = look == 2 ? Build::Big : Build::Normal;
}

}  // namespace

// Each case lists only what differs from the living base. A number without a case yields that base
// with its own seed.
FigureStyle pirateOutfit(int pirate, bool sword) {
  FigureStyle s = human();
  s.seed = static_cast<std::uint32_t>(pirate);
  switch (pirate) {
    case 1:
      s.coat = kRed;
      s.trim = kGold;
      s.trousers = kNavy;
      s.hat = Hat::Tricorn;
      s.hatPaint = kNavy;
      s.hatTrim = kGold;
      s.beard = Paint::hex(0x4A2E1E, 0x2E1C12);
      s.belt = kLeather;
      break;
    case 2:
      s.stripes = kNavy;
      s.hat = Hat::Bandana;
      s.hatPaint = kRed;
      s.shoes = kLeather;
      break;
    case 3:
      s.vest = kLeather;
      s.trousers = kGreyTrousers;
      s.hat = Hat::Cap;
      s.hatPaint = Paint::hex(0x2F5D62, 0x1F3F44);
      s.hatTrim = Paint::hex(0x24484C, 0x17302F);
      s.belt = kDarkWood;
      s.weapon = Weapon::Pistol;
      break;
    case 4:
      s.build = Build::Small;
      s.shirt = Paint::hex(0xE8D9B0, 0xC0AE80);
      s.trousers = Paint::hex(0x9C6B3E, 0x704A29);
      s.shortTrousers = true;
      s.barefoot = true;
      s.hat = Hat::ShortHair;
      s.hatPaint = Paint::hex(0x6B4226, 0x472B18);
      break;
    case 5:
      s.build = Build::Big;
      s.shirt = kNavy;
      s.bareArms = true;
      s.tattoos = true;
      s.eyePatch = true;
      s.belt = kLeather;
      break;
    case 6:
      s.coat = kNavy;
      s.trim = kGold;
      s.trousers = Paint::hex(0xD8D2C4, 0xAFA795);
      s.hat = Hat::FeatherHat;
      s.hatPaint = kNavy;
      s.hatTrim = kGold;
      s.weapon = Weapon::Musket;
      break;
    default: break;
  }
  // Comes after the switch so that the sword replaces a pirate's own weapon, such as the pistol of
  // pirate 3.
  if (sword) s.weapon = Weapon::Sword;
  return s;
}

FigureStyle zombieOutfit(int look, int folder) {
  FigureStyle s;
  // Looks 2 to 9 reuse five of the pirates, some both with and without a sword: looks 2 and 7 are
  // both pirate 1. Any other look is the plain zombie.
  switch (look) {
    case 2: s = zombify(pirateOutfit(1, true)); break;
    case 3: s = zombify(pirateOutfit(2, true)); break;
    case 4: s = zombify(pirateOutfit(3, false)); break;
    case 5: s = zombify(pirateOutfit(5, false)); break;
    case 6: s = zombify(pirateOutfit(6, false)); break;
    case 7: s = zombify(pirateOutfit(1, false)); break;
    case 8: s = zombify(pirateOutfit(2, false)); break;
    case 9: s = zombify(pirateOutfit(5, true)); break;
    default: s = plainZombie(); break;
  }
  // A folder without a case keeps the look as it is.
  switch (folder) {
    case 2:  // drowned sailors
      s.skin = Paint::hex(0xA7BDC2, 0x77909A);
      applyTint(s, Colour::hex(0x7FA3AE), 0.4);
      // applyTint leaves the beard alone, so it is recoloured here, and only if there is one.
      if (s.beard) s.beard = Paint::hex(0x6F8A86, 0x4E6662);
      s.seaweed = true;
      break;
    case 3:  // rotten and mossy
      s.skin = Paint::hex(0xC48C4E, 0x8E5B2A);
      applyTint(s, Colour::hex(0x6B5434), 0.3);
      s.moss = true;
      break;
    case 4: jester(s, look); break;
    case 5: spaceSuit(s); break;
    case 6:  // pumpkin heads
      s.head = HeadShape::Pumpkin;
      s.beard.reset();
      s.eyePatch = false;
      // Only the plain zombie has this hair; hats taken from pirates stay on the pumpkin.
      if (s.hat == Hat::Hair) s.hat = Hat::None;
      break;
    case 7:  // mummies
      s.skin = Paint::hex(0xE8DCBC, 0xBDAA80);
      applyTint(s, Colour::hex(0xD8CCAA), 0.35);
      // Besides the wraps, this flag makes drawFace show a single glowing eye, which is why the
      // eye patch is cleared.
      s.bandages = true;
      s.beard.reset();
      s.eyePatch = false;
      s.tattoos = false;
      if (s.hat == Hat::Hair) s.hat = Hat::None;
      break;
    case 8: santa(s, look); break;
    default: break;
  }
  // Set last because santa replaces the whole style and the pirates bring their own seeds. Look 2
  // in folder 3 gives 62 + 21 = 83; looks 1 to 9 in folders 1 to 8 all get different values.
  s.seed = static_cast<std::uint32_t>(look * 31 + folder * 7);
  return s;
}

}  // namespace artgen
