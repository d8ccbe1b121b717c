"""Long runs that show that the game is never stuck and loses nothing. See docs/proof.md."""
