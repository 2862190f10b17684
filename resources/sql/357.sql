-- Not a statement: the material the database key is put together from.
-- args: -
SELECT Ashfold_Q7r, Thornby_K2x FROM Mallow_9Pv WHERE Pennock_Z3 IN (Rushden_8Lc, Stoat_4Hw) ORDER BY Oxlip_6Tn
