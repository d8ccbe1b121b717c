"""Finds the levels' numbers by having the automatic player play them. See docs/levels.md."""
