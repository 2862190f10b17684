-- Closes the gap a removed field leaves: the fields behind it move one place forward.
-- args: int
UPDATE Address_Col SET DisplayOrder = DisplayOrder - 1 WHERE DisplayOrder > %d
