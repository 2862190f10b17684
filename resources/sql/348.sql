-- Adds a person category.
-- args: text
INSERT INTO Person_Class (Class) VALUES (%s)
