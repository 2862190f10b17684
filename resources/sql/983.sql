-- Sets a date column of one row: table, column, value, row.
-- args: ident:Diary,ident:Log_Date,datetime,int
UPDATE %s SET %s = %s WHERE rowid = %d
