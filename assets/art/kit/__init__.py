"""The art kit. A drawing is made round the origin, with y pointing down as in SVG:

    cherry = glossy(circle(24).at(0, 8), RED) + path("M0 -14 q2 -14 14 -18").stroke(GREEN.dark, 4)
    yield Picture("fruit/cherry.png", 78, 78, cherry)

Whatever the engine places (bones, emitters, layout nodes) has y pointing up.
"""

from .bitmap_font import *  # noqa: F401, F403
from .colour import *  # noqa: F401, F403
from .drawing import *  # noqa: F401, F403
from .finish import *  # noqa: F401, F403
from .keys import *  # noqa: F401, F403
from .lettering import *  # noqa: F401, F403
from .particles import *  # noqa: F401, F403
from .picture import *  # noqa: F401, F403
from .shapes import *  # noqa: F401, F403
from .skeleton import *  # noqa: F401, F403
