#!/usr/bin/python3
"""Writes the same small address sheet as .xls and .xlsx for the address book import tests.

Run once with Debian's python3-xlwt and python3-openpyxl and commit the results:
    /usr/bin/python3 tools/make_address_import_fixtures.py tests/pim/fixtures
"""
import datetime
import os
import sys

import openpyxl
import xlwt

HEADER = ["姓名", "电话", "生日", "备注", "年龄"]
ROWS = [
    ("张三", "01012345678", datetime.date(1989, 5, 4), "老同学" * 100, 35),
    ("李四", "13812345678", None, "邻居", 28),
    ("", "0755123", None, "没有名字的一行", None),
    ("王五", "02087654321", datetime.date(2000, 2, 29), "", 41),
]


def write_xls(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("通讯录")
    dates = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    for column, name in enumerate(HEADER):
        sheet.write(0, column, name)
    for r, row in enumerate(ROWS, start=1):
        for c, value in enumerate(row):
            if value is None or value == "":
                continue
            if isinstance(value, datetime.date):
                sheet.write(r, c, value, dates)
            else:
                sheet.write(r, c, value)
    book.save(path)


def write_xlsx(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "通讯录"
    sheet.append(HEADER)
    for r, row in enumerate(ROWS, start=2):
        for c, value in enumerate(row, start=1):
            if value is None or value == "":
                continue
            cell = sheet.cell(row=r, column=c, value=value)
            if isinstance(value, datetime.date):
                cell.number_format = "yyyy-mm-dd"
    book.save(path)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    write_xls(os.path.join(folder, "address-import.xls"))
    write_xlsx(os.path.join(folder, "address-import.xlsx"))


if __name__ == "__main__":
    main(sys.argv[1])
