"""What the store sells, and for how much. The rows and "renwu.xml" are both made from this."""

import plistlib
from typing import NamedTuple

from art import icons
from art.kit import File
from art.rewards.contents import Drawn, boosters

HOUR = 3600


class Goods(NamedTuple):
    """`tools` and `out_tools` are the counts of the three boosters of each family, and `hours` of
    endless lives may be a part of one."""

    coins: int
    tools: tuple = (0, 0, 0)
    out_tools: tuple = (0, 0, 0)
    hours: int = 0
    ends_ads: bool = False

    def entry(self):
        """As the game reads it. Whether the ads end is settled by the purchase's id."""
        amounts = {"r_coin": self.coins, "r_lifetime": round(self.hours * HOUR)}
        for family, counts in (("r_tool", self.tools), ("r_out_tool", self.out_tools)):
            amounts |= {f"{family}{number}": count for number, count in enumerate(counts, 1)}
        return {kind: amount for kind, amount in amounts.items() if amount}

    def extras(self):
        """(icon, amount) of everything but the coins."""
        prizes = boosters(self)
        if self.hours:
            prizes.append((icons.unlimited_heart(), f"{self.hours}h"))
        if self.ends_ads:
            prizes.append((icons.no_ads(), "No Ads"))
        return prizes


class Product(NamedTuple):
    title: str
    price: str
    goods: Goods


def _each(count):
    return (count,) * 3


BUNDLES = {
    "removead": Product("Remove Ads", "$2.99", Goods(2500, hours=1, ends_ads=True)),
    "Super_Sale": Product("Starter Bundle", "$1.99", Goods(2000, _each(1), hours=1)),
    "Special_Sale": Product("Special Bundle", "$4.99",
                            Goods(3000, _each(2), hours=2, ends_ads=True)),
    "Luxury_Sale": Product("Luxury Bundle", "$11.99", Goods(7000, _each(5), _each(5), 5, True)),
    "Mega_Sale": Product("Mega Bundle", "$19.99", Goods(12000, _each(10), _each(10), 10, True)),
}
LEVEL_REWARD = Goods(500, _each(1), (0, 0, 1), hours=1)
COIN_PACKS = {250: "$0.29", 1450: "$0.99", 6170: "$3.99", 14750: "$8.99", 31250: "$17.99"}

# The game's code holds what these give too, and its tests hold it to them.
HOT_OFFER = Product("Hot Offer", "$0.99", Goods(500, _each(1)))
NO_ADS_OFFER = Product("No Ads Offer", "$3.99", Goods(5000, ends_ads=True))
LIMITED_OFFER = Product("Limited Offer", "$3.99", Goods(2000, _each(1), _each(1), ends_ads=True))
PIGGY_BANK = Product("Piggy Bank", "$0.99", Goods(2000))
NO_ADS_BUNDLE = Goods(2000, (2, 2, 1), ends_ads=True)  # in the settings and the no-ads offer
SETTINGS_COINS = Goods(1450)
HANDFUL = Goods(25)  # beside the no-ads offer


def assets():
    entries = {name: product.goods.entry() for name, product in BUNDLES.items()}
    yield File("renwu.xml", plistlib.dumps({**entries, "level_reward": LEVEL_REWARD.entry()}))
    yield Drawn("store", hot_offer=HOT_OFFER.goods, no_ads_offer=NO_ADS_OFFER.goods,
                limited_offer=LIMITED_OFFER.goods, piggy_bank=PIGGY_BANK.goods,
                special_sale=BUNDLES["Special_Sale"].goods, mega_sale=BUNDLES["Mega_Sale"].goods,
                coin_packs=list(COIN_PACKS), no_ads_bundle=NO_ADS_BUNDLE,
                settings_coins=SETTINGS_COINS, handful=HANDFUL)
