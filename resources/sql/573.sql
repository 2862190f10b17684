-- The address book's field definitions, hidden companions (-1) first, then by place.
-- args:
SELECT ColName, DisplayName, DisplayOrder, ColType, ColLen, AttachColName FROM Address_Col
ORDER BY DisplayOrder, rowid
