-- A user's module rights; no row means every right.
-- args: int
SELECT Voucher, VoucherQuery, VoucherGraph, Budget, SystemSet, Goods, Address, NoteBook, Event, Log,
       Calendar
FROM Person_Right WHERE Person_No = %d
