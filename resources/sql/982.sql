-- The rows of a table that hold a value in a date column: column, table, column.
-- args: ident:Log_Date,ident:Diary,ident:Log_Date
SELECT rowid AS Row_Id, %s AS Value FROM %s WHERE %s IS NOT NULL
