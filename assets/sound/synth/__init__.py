"""A small synthesiser: clips, instruments, noises, a notation, and the final polish."""
