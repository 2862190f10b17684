-- Adds a user's rights row: the user, then Voucher, VoucherQuery, VoucherGraph, Budget, Goods,
-- Address, NoteBook, Event, Log, Calendar and SystemSet (1 allowed).
-- args: int,int,int,int,int,int,int,int,int,int,int,int
INSERT INTO Person_Right (Person_No, Voucher, VoucherQuery, VoucherGraph, Budget, Goods, Address, NoteBook,
                          Event, Log, Calendar, SystemSet)
VALUES (%d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d)
