"""Shared builders of the story settings' generators (see README.md)."""
