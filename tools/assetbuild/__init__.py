"""The asset build: runs the sources in assets/ and keeps their output up to date."""
