"""The daily reward: six days in two rows, and the seventh across the bottom."""

from art import icons
from art.flow.props import confetti, counted
from art.kit import (CREAM, GOLD, PINK, PURPLE, ROSE, SKY, WHITE, YELLOW, Emitter, FOREVER,
                     Particles, Picture, group, lettering, pill, rect, ui)
from art.rewards.contents import Drawn, boosters
from art.store.catalogue import Goods
from layouts.kit import Layout, bold_text, button, close_button, image, skeleton, text, title

PANEL = (620, 830)
DAY = (150, 180)  # as daily/kuang2.png, the frame of the day that is due
LAST_DAY = (514, 150)
FOOT_Y, VIDEO_X = -338, -125  # the video button hides the words that stand under it
OPENS, CLOSES = (0, 40), (50, 70)
# What each day gives, as the game pays it.
DAYS = (Goods(20), Goods(40), Goods(0, out_tools=(1, 0, 0)), Goods(0, out_tools=(1, 1, 0)),
        Goods(0, out_tools=(0, 0, 1)), Goods(200), Goods(0, (0, 0, 1), (1, 1, 1)))


def _amount(goods):
    """A day's coins, or the one count of each of its boosters."""
    if goods.coins:
        return str(goods.coins)
    (count,) = {count for count in goods.tools + goods.out_tools if count}
    return f"x{count}"


def _prizes():
    pair = icons.out_tool(1).scaled(0.72).at(-28, -14) + icons.out_tool(2).scaled(0.8).at(26, 10)
    looks = (icons.coins(1), icons.coins(2), icons.out_tool(1), pair, icons.out_tool(3),
             icons.coins(4))
    return (*(counted(look, _amount(goods)) for look, goods in zip(looks, DAYS)),
            group(counted(icon, amount).scaled(0.84).at(108 * index - 162, 0)
                  for index, (icon, amount) in enumerate(boosters(DAYS[-1]))))


def _day(number, prize):
    """The game looks for a day's parts directly in the panel."""
    is_last = number == 7
    row, column = divmod(number - 1, 3)
    x, y = (0, -196) if is_last else (182 * (column - 1), 192 - 199 * row)
    width, height = LAST_DAY if is_last else DAY
    colour = PURPLE if is_last else SKY
    face = PINK._replace(base="#FFC4E4") if is_last else SKY._replace(light=WHITE, base="#C4E9FF")
    frame = ui.card(width, height, face, inside=is_last and confetti(width, height, 26))
    label = (pill(116, 36).fill(colour, edge=colour.edge)
             + lettering(f"Day {number}", 27, WHITE, colour).at(0, -2))
    taken = (rect(width, height, 24).fill(CREAM.light, 0.55)
             + icons.tick().scaled(0.9).at(0, 4))
    return (image(f"kuang{number}", frame, at=(x, y), enter="pop"),
            image(f"jiang{number}", prize, at=(x, y - 2), enter="pop", z=1),
            image(f"gou{number}", taken, at=(x, y), enter="fade", visible=False, z=1),
            image(f"day{number}", label, at=(x, y + height / 2 - 8), enter="fade", z=1))


def assets():
    yield Drawn("daily", days=DAYS)
    width, height = LAST_DAY
    yield Picture.fitted("daily/kuang4.png",
                         ui.card(width, height, GOLD, inside=ui.rays(320, WHITE, 18).faded(0.7)))
    yield Picture("daily/guang.png", 320, 320, ui.rays(160, WHITE, 10) + ui.glow(110, WHITE))
    yield Particles("lizi/daoju_star.plist",
                    Emitter(ui.sparkle(24, YELLOW.base), rate=7, duration=FOREVER, life=(0.6, 1),
                            size=(20, 42), area=(140, 140), sizes=[0, 1, 0], opacities=[255],
                            spin=80))
    top = PANEL[1] / 2
    doubled = (ui.button(290, 88, ui.VIDEO, "Claim", icons.video())
               + ui.discount_tag("x2", 36).at(136, -28))
    yield Layout("csb/daily_layer.csb", image(
        "daily_bang", ui.panel(*PANEL),
        skeleton("fox", "petskin", "animation2", at=(0, top + 22), scale=0.72, z=-1),
        image("presents", group(icons.gift(SKY).rotated(-10).at(-150, 4),
                                icons.coins(3).scaled(0.8).at(-218, 16),
                                icons.gift(PURPLE).rotated(12).scaled(0.9).at(180, 8)),
              at=(0, top + 76), z=-1, enter="rise"),
        title("Daily Reward", PANEL),
        image("plate", ui.plate(380, 44), at=(0, 332)),
        bold_text("time", "Your gift is ready!", 28, ROSE.edge, at=(0, 333), fit=350),
        (_day(number, prize) for number, prize in enumerate(_prizes(), start=1)),
        text("later", "Come back for\nyour next gift!", 28, at=(VIDEO_X, FOOT_Y - 2)),
        button("Button_free", doubled, at=(VIDEO_X, FOOT_Y), enter=None, z=1),
        button("Button_get", ui.button(200, 78, ui.GO, "Claim"), at=(170, FOOT_Y), enter=None),
        close_button(PANEL), at=(0, 34)), opens=OPENS, closes=CLOSES)
