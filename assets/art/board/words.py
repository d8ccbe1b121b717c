"""The words that pop up over the board."""

from art.kit import (CYAN, GOLD, LIME, PINK, PURPLE, ROSE, SKY, WHITE, YELLOW, Picture, glossy,
                     group, lettering, star, text_width, twinkle)

# Each picture's word, size, letter colour, outline and stars to either side.
_PRAISE = {"good": ("Good!", 112, LIME, LIME, 0), "nice": ("Nice!", 124, CYAN, SKY, 1),
           "Perfect": ("Perfect!", 108, GOLD, ROSE, 2)}


def bouncy_letters(words, size, colour, outline):
    """Yields (x, drawing) for each letter of a headline, in a thick coloured outline."""
    spacing = size * 0.03
    left = -(text_width(words, size) + spacing * (len(words) - 1)) / 2
    for index, letter in enumerate(words):
        middle = text_width(words[:index + 1], size) - text_width(letter, size) / 2
        if letter != " ":
            yield (left + middle + index * spacing,
                   lettering(letter, size, colour._replace(light=WHITE), outline, size * 0.075))


def headline(words, size, colour, outline):
    """Letters along an arch, cut out like a sticker."""
    letters = (letter.rotated(x / 28).at(x, x * x / 3200 - 8)
               for x, letter in bouncy_letters(words, size, colour, outline))
    return group(letters).outlined(WHITE, 5).shadowed(drop=7, blur=5, opacity=0.55)


def _praise(words, size, colour, outline, stars):
    end = text_width(words, size) / 2
    trim = [glossy(star(radius), hue).rotated(18).at(end + x, y).mirrored()
            for radius, hue, x, y in ((25, YELLOW, 22, -52), (17, PINK, -36, -78))[:stars]]
    glints = twinkle(17).at(-end * 0.8, -34).fill(WHITE) + twinkle(12).at(end * 0.5, 34).fill(WHITE)
    return group(trim, headline(words, size, colour, outline), glints)


def assets():
    for name, style in _PRAISE.items():
        yield Picture.fitted(f"wenzi/{name}.png", _praise(*style))
    yield Picture.fitted("wenzi/nomorematch.png",
                         headline("No more matches", 52, PINK, PURPLE).at(0, -44)
                         + headline("Shuffle!", 88, GOLD, PURPLE).at(0, 40))
