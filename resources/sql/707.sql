-- Moves the weathers placed strictly between the two places one place back.
-- args: int,int
UPDATE Weather SET LastUsed = LastUsed + 1 WHERE LastUsed > %d AND LastUsed < %d
