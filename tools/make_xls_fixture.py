#!/usr/bin/python3
"""Writes the small .xls workbook that the spreadsheet import tests read.

Run once with Debian's python3-xlwt and commit the result:
    /usr/bin/python3 tools/make_xls_fixture.py tests/foundation/fixtures/address-book.xls
"""
import datetime
import sys

import xlwt


def main(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("通讯录")
    # A title alone in A1, the column names in row 2.
    sheet.write(0, 0, "家庭通讯录")
    for column, name in enumerate(["姓名", "电话", "年龄", "生日"]):
        sheet.write(1, column, name)
    dates = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    rows = [
        ("张三", "010-12345678", 35, datetime.date(1989, 5, 4)),
        ("李四", "007", 28.5, None),
        ("", "13800138000", None, None),  # a row with no name still counts
    ]
    for r, (name, phone, age, born) in enumerate(rows, start=2):
        if name:
            sheet.write(r, 0, name)
        sheet.write(r, 1, phone)
        if age is not None:
            sheet.write(r, 2, age)
        if born is not None:
            sheet.write(r, 3, born, dates)
    # Data right of the named columns is not imported.
    sheet.write(2, 6, "备注")
    # An empty row ends the data; what follows it is not imported.
    sheet.write(6, 0, "王五")
    book.save(path)


if __name__ == "__main__":
    main(sys.argv[1])
