-- Number and name of the address rows; callers append a WHERE condition.
-- args:
SELECT Address_No, Name FROM Address
