-- Updates a user's rights row: Voucher, VoucherQuery, VoucherGraph, Budget, Goods, Address,
-- NoteBook, Event, Log, Calendar and SystemSet (1 allowed), then the user.
-- args: int,int,int,int,int,int,int,int,int,int,int,int
UPDATE Person_Right SET Voucher = %d, VoucherQuery = %d, VoucherGraph = %d, Budget = %d, Goods = %d,
       Address = %d, NoteBook = %d, Event = %d, Log = %d, Calendar = %d, SystemSet = %d
WHERE Person_No = %d
