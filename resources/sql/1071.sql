-- Whether the kept totals hold a row, and whether the book has a voucher line.
-- args:
SELECT EXISTS (SELECT 1 FROM Period_Total) AS Kept, EXISTS (SELECT 1 FROM Detail_Voucher) AS Lines
