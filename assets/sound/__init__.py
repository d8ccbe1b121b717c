"""Every sound and tune of the game, synthesised from these sources into music/*.mp3.

An effect is a function that returns a clip (synth/clip.py), put together from the instruments
and noises in synth/ and named by a decorator of its file's `Bank`. Its loudness is set for it, so
gains inside an effect only balance its parts. Tunes are written in the notation of
synth/notation.py. Everything keeps to the white keys, so any effect fits over any music.
"""
