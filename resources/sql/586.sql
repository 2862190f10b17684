-- The field definition with that caption.
-- args: text
SELECT ColName FROM Address_Col WHERE DisplayName = %s
