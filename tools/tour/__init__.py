"""A tour of every screen of the game, which `tools/gallery` photographs."""
