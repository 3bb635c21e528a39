#include "player/coins.hpp"

#include "player/objects.hpp"

namespace veldra {

namespace {

// The random coin's dice, tried in this order; the first that succeeds wins.
struct CoinRoll {
  int one_in;
  int becomes;
};
constexpr CoinRoll kCoinRolls[] = {
    {200, obj::COINTEN},
    {400, obj::COINFIFTY},
    {800, obj::COINHUNDRED},
    {1000, obj::COINTWOHUNDRED},
};

void coinone_create(Ctx& c) {
  for (const CoinRoll& r : kCoinRolls) {
    if (c.w.rng.chance(r.one_in)) {
      c.w.change(c.self, r.becomes, true);
      return;
    }
  }
}

}  // namespace

void collect_coin(Ctx& c, int value) { collect_coin(c, value, value == 1 ? "CPUSELECTDOWN" : "CPUSELECTHIGH"); }

void collect_coin(Ctx& c, int value, const char* sound) {
  c.w.sound.play(sound);
  c.g.coins += value;
  if (c.other) c.w.destroy(*c.other);
  // A loop, not a single test, so no stored coin count can stay above 599.
  bool turned = false;
  while (c.g.coins > kCoinsPerContinue - 1) {
    c.g.coins -= kCoinsPerContinue;
    c.g.unocontinue += 1;
    turned = true;
  }
  if (turned) {
    if (value == 1) c.w.sound.stop("42");  // the one-coin rule also stops sound 42
    c.w.sound.play("DISAPPEARS");
  }
}

void install_coins(Assets& assets) {
  auto& t = assets.types;
  t.define(obj::COINONE, "COINONE").sprite("coinone").on(Ev::Create, coinone_create);
  t.define(obj::COINTEN, "COINTEN").sprite("cointen");
  t.define(obj::COINFIFTY, "COINFIFTY").sprite("coinfifty");
  t.define(obj::COINHUNDRED, "COINHUNDRED").sprite("coinhundred");
  t.define(obj::COINTWOHUNDRED, "COINTWOHUNDRED").sprite("cointwohundred");
}

}  // namespace veldra
