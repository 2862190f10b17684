-- Whether any address was kept.
-- args:
SELECT Address_No FROM Address LIMIT 1
