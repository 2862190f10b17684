#!/usr/bin/python3
"""Generates the lunar year table and the solar-term days for 1900-2050.

The calendar is computed from the ephemeris (python3-ephem) by the rules of the
present Chinese calendar, in China Standard Time (UTC+8):
  - a month starts on the day that holds the new moon;
  - the 11th month holds the winter solstice;
  - of the 13 months between two 11th months, the first that holds no
    principal term (a solar longitude that is a multiple of 30 degrees) is the
    leap month and takes the number of the month before it.
A few early and later years follow the published calendar where it differs
from that rule (LEAP_EXCEPTIONS); they only move the leap label, never a
month start.

When python3-icu and the `lunar` utility are installed, every month start is
cross-checked against them and each disagreement is printed; the new-moon
instant in UTC+8 decides and the report says so.

Writes (paths from the repository root):
  foundation/calendar/LunarTables.cpp            the tables compiled into the program
  resources/calendar/lunar_years.tsv      one line per lunar year
  resources/calendar/lunar_month_starts.tsv  every month start (the tests' reference)
  resources/calendar/solar_terms.tsv      every solar term instant (the tests' reference)
  resources/calendar/cross_check.txt      what the cross-checks found

Run: /usr/bin/python3 tools/gen_calendar_tables.py
"""

import datetime
import math
import os
import shutil
import subprocess
import sys

import ephem

FIRST_YEAR = 1900
LAST_YEAR = 2050
UTC8 = 8 * ephem.hour

# Leap months of the published calendar that the UTC+8 rule would place
# elsewhere (the calendar of those years was reckoned differently).
LEAP_EXCEPTIONS = {1917: 2, 1922: 5, 1987: 6}

TERM_NAMES = ["小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
              "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
              "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"]

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def local_datetime(instant):
    """The ephem instant as a naive datetime in UTC+8, rounded to the second."""
    dt = ephem.Date(instant + UTC8).datetime()
    return (dt + datetime.timedelta(microseconds=500000)).replace(microsecond=0)


def local_day(instant):
    """Day number (0001-01-01 = 1) of the instant in UTC+8."""
    return ephem.Date(instant + UTC8).datetime().date().toordinal()


def day_text(day_number):
    return datetime.date.fromordinal(day_number).isoformat()


def solar_longitude(instant):
    """Apparent geocentric ecliptic longitude of the sun, radians, of date."""
    sun = ephem.Sun()
    sun.compute(instant)
    eq = ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=instant)
    return float(ephem.Ecliptic(eq, epoch=instant).lon)


def term_instant(target_degrees, guess):
    """Instant near guess at which the sun reaches the target longitude."""
    target = math.radians(target_degrees)
    instant = float(guess)
    rate = 2 * math.pi / 365.2422
    for _ in range(50):
        diff = (solar_longitude(instant) - target + math.pi) % (2 * math.pi) - math.pi
        step = diff / rate
        instant -= step
        if abs(step) < 1e-8:
            return instant
    raise RuntimeError("solar longitude did not converge near %s" % ephem.Date(guess))


def solar_terms(year):
    """The 24 term instants of a Gregorian year, from 小寒 (285 degrees) on."""
    result = []
    for n in range(24):
        degrees = (285 + 15 * n) % 360
        guess = ephem.Date(datetime.datetime(year, 1, 6)) + n * 365.2422 / 24
        result.append(term_instant(degrees, guess))
    return result


def new_moons(start, end):
    moons = []
    instant = ephem.next_new_moon(start)
    while instant < end:
        moons.append(float(instant))
        instant = ephem.next_new_moon(instant + 1)
    return moons


def build_months(moons, principal_days, solstice_days):
    """Numbered months [(start day, number, leap)] from the first 11th month on."""
    starts = [local_day(m) for m in moons]
    months = []

    def month_holding(day):
        for i in range(len(starts) - 1):
            if starts[i] <= day < starts[i + 1]:
                return i
        raise RuntimeError("no month holds day %s" % day_text(day))

    elevenths = [month_holding(d) for d in solstice_days]
    for a, b in zip(elevenths, elevenths[1:]):
        count = b - a
        leap_index = None
        if count == 13:
            for i in range(a + 1, b):
                if not any(starts[i] <= d < starts[i + 1] for d in principal_days):
                    leap_index = i
                    break
            if leap_index is None:
                raise RuntimeError("no month without a principal term after %s" % day_text(starts[a]))
        elif count != 12:
            raise RuntimeError("%d months between solstices from %s" % (count, day_text(starts[a])))
        number = 11
        for i in range(a, b):
            if i == leap_index:
                months.append((starts[i], number, True))
                continue
            if i != a:
                number = number % 12 + 1
            months.append((starts[i], number, False))
    months.append((starts[elevenths[-1]], 11, False))
    return months, starts


def apply_exception(months_of_year, leap_after):
    """Relabels a year's months so that the leap month follows month leap_after."""
    relabelled = []
    number = 0
    for position, (start, _, _) in enumerate(months_of_year):
        if position == leap_after:
            relabelled.append((start, leap_after, True))
        else:
            number += 1
            relabelled.append((start, number, False))
    return relabelled


def group_years(months, starts):
    years = {}
    current = None
    for index, (start, number, leap) in enumerate(months):
        if number == 1 and not leap:
            current = datetime.date.fromordinal(start).year
            years[current] = []
        if current is not None:
            following = starts[starts.index(start) + 1]
            years[current].append((start, number, leap, following - start))
    return years


def year_record(year, months_of_year):
    new_year = months_of_year[0][0]
    bits = 0
    leap = 15
    for position, (_, number, is_leap, length) in enumerate(months_of_year, start=1):
        if length == 30:
            bits |= 1 << (position - 1)
        elif length != 29:
            raise RuntimeError("lunar %d has a month of %d days" % (year, length))
        if is_leap:
            leap = number
    if len(months_of_year) != (12 if leap == 15 else 13):
        raise RuntimeError("lunar %d has %d months" % (year, len(months_of_year)))
    return new_year, bits, leap


# --- cross-checks -----------------------------------------------------------

def icu_month_starts(first_day, last_day):
    """{day: (month, leap)} of ICU's Chinese calendar (UTC+8) on days that open a month."""
    try:
        import icu
    except ImportError:
        return None
    cal = icu.Calendar.createInstance(icu.TimeZone.createTimeZone("GMT+08:00"),
                                      icu.Locale("zh_CN@calendar=chinese"))
    fields = icu.UCalendarDateFields
    IS_LEAP_MONTH = 22  # UCAL_IS_LEAP_MONTH, not exported by PyICU
    result = {}
    epoch = datetime.date(1970, 1, 1).toordinal()
    for day in range(first_day, last_day + 1):
        cal.setTime(float((day - epoch) * 86400 - 8 * 3600 + 12 * 3600))  # PyICU takes seconds
        if cal.get(fields.DATE) == 1:
            result[day] = (cal.get(fields.MONTH) + 1, bool(cal.get(IS_LEAP_MONTH)))
    return result


def lunar_utility(day):
    """(month, leap, day) that the `lunar` utility gives for a day, or None."""
    d = datetime.date.fromordinal(day)
    out = subprocess.run(["lunar", str(d.year), str(d.month), str(d.day)],
                         capture_output=True, text=True, errors="replace").stdout
    for line in out.splitlines():
        if line.startswith("Lunar :"):
            parts = line.split(":", 1)[1].strip().split()[0].split(".")
            month = parts[1]
            leap = month.endswith("Leap")
            return int(month.replace("Leap", "")), leap, int(parts[2])
    return None


def cross_check(years, moons, first_day, last_day, report):
    ours = {start: (number, leap) for months in years.values()
            for start, number, leap, _ in months if first_day <= start <= last_day}
    moon_near = {}
    for m in moons:
        moon_near[local_day(m)] = m
        moon_near[local_day(m) + 1] = m

    def decides(day):
        moon = moon_near.get(day)
        when = local_datetime(moon).strftime("%Y-%m-%d %H:%M:%S") if moon else "none near"
        return "new moon %s UTC+8 decides" % when

    icu_starts = icu_month_starts(first_day, last_day)
    if icu_starts is None:
        report.append("ICU: python3-icu is not installed, not compared")
    else:
        differ = sorted(set(ours) ^ set(icu_starts))
        labels = [d for d in set(ours) & set(icu_starts) if ours[d] != icu_starts[d]]
        report.append("ICU: %d month starts compared, %d start days differ, %d labels differ"
                      % (len(ours), len(differ), len(labels)))
        for d in differ:
            side = "ephemeris" if d in ours else "ICU"
            report.append("  %s opens a month only in the %s calendar; %s: %s"
                          % (day_text(d), side, decides(d), "kept" if d in ours else "not a month start"))
        for d in sorted(labels):
            year = datetime.date.fromordinal(d).year
            note = "; the published leap month of %d holds" % year if year in LEAP_EXCEPTIONS else ""
            report.append("  %s: ephemeris month %s, ICU month %s%s" % (day_text(d), ours[d], icu_starts[d], note))

    if shutil.which("lunar") is None:
        report.append("lunar: the `lunar` utility is not installed, not compared")
        return
    last_checked = datetime.date(2049, 12, 31).toordinal()
    disagreements = 0
    compared = 0
    for start, (number, leap) in sorted(ours.items()):
        if start > last_checked:
            break
        compared += 1
        theirs = lunar_utility(start)
        if theirs != (number, leap, 1):
            disagreements += 1
            report.append("  %s: the lunar utility gives month %s day %s, the ephemeris month %d%s day 1; %s"
                          % (day_text(start), theirs[0] if theirs else "?", theirs[2] if theirs else "?",
                             number, " (leap)" if leap else "", decides(start)))
    report.insert(len(report) - disagreements,
                  "lunar: %d month starts compared up to 2049-12-31, %d differ" % (compared, disagreements))


# --- output -----------------------------------------------------------------

def write(path, text):
    full = os.path.join(ROOT, path)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("wrote", path)


def formula_term_day(year, n):
    """The day a fixed-interval formula gives (used only to report how often it is wrong)."""
    offsets = [0, 21208, 42467, 63836, 85337, 107014, 128867, 150921, 173149, 195551, 218072,
               240693, 263343, 285989, 308563, 331033, 353350, 375494, 397447, 419210, 440795,
               462224, 483532, 504758]
    base = datetime.datetime(1900, 1, 6, 2, 5)
    ms = (year - 1900) * 31556925974.7 + offsets[n] * 60000
    return (base + datetime.timedelta(milliseconds=ms)).day


def main():
    report = []
    moons = new_moons(ephem.Date("1899/10/1"), ephem.Date("2052/3/1"))
    principal_days = []
    solstice_days = []
    terms_by_year = {}
    for year in range(FIRST_YEAR - 1, LAST_YEAR + 2):
        terms = solar_terms(year)
        terms_by_year[year] = terms
        principal_days += [local_day(t) for t in terms[1::2]]
        solstice_days.append(local_day(terms[23]))

    months, starts = build_months(moons, principal_days, solstice_days)
    years = group_years(months, starts)
    for year, leap_after in LEAP_EXCEPTIONS.items():
        computed = [m[1] for m in years[year] if m[2]]
        if computed == [leap_after]:
            report.append("lunar %d: the UTC+8 rule puts the leap month after month %d, as published"
                          % (year, leap_after))
        else:
            report.append("lunar %d: the UTC+8 rule puts the leap month after month %s; "
                          "the published calendar has it after month %d, kept"
                          % (year, computed[0] if computed else "none", leap_after))
            plain = [(s, n, l) for s, n, l, _ in years[year]]
            lengths = [length for _, _, _, length in years[year]]
            years[year] = [(s, n, l, length) for (s, n, l), length
                           in zip(apply_exception(plain, leap_after), lengths)]

    records = [year_record(y, years[y]) for y in range(FIRST_YEAR, LAST_YEAR + 1)]
    for y in range(FIRST_YEAR, LAST_YEAR):
        new_year, bits, leap = records[y - FIRST_YEAR]
        count = 12 if leap == 15 else 13
        length = sum(30 if bits >> i & 1 else 29 for i in range(count))
        assert new_year + length == records[y + 1 - FIRST_YEAR][0]

    # Reference lists.
    lines = ["# lunar_year\tnew_year\tday_number\tmonth_bits\tleap_month (15: none)"]
    for y, (new_year, bits, leap) in zip(range(FIRST_YEAR, LAST_YEAR + 1), records):
        lines.append("%d\t%s\t%d\t0x%04x\t%d" % (y, day_text(new_year), new_year, bits, leap))
    write("resources/calendar/lunar_years.tsv", "\n".join(lines) + "\n")

    lines = ["# lunar_year\tmonth (negative: leap)\tfirst_day\tdays"]
    for y in range(FIRST_YEAR, LAST_YEAR + 1):
        for start, number, leap, length in years[y]:
            lines.append("%d\t%d\t%s\t%d" % (y, -number if leap else number, day_text(start), length))
    write("resources/calendar/lunar_month_starts.tsv", "\n".join(lines) + "\n")

    lines = ["# year\tterm\tname\tinstant (UTC+8)"]
    formula_wrong = 0
    term_days = []
    for y in range(FIRST_YEAR, LAST_YEAR + 1):
        row = []
        for n, instant in enumerate(terms_by_year[y]):
            when = local_datetime(instant)
            if when.year != y or when.month != n // 2 + 1:
                raise RuntimeError("term %d of %d falls on %s" % (n, y, when))
            row.append(ephem.Date(instant + UTC8).datetime().day)
            if formula_term_day(y, n) != row[-1]:
                formula_wrong += 1
            lines.append("%d\t%d\t%s\t%s" % (y, n, TERM_NAMES[n], when.strftime("%Y-%m-%d %H:%M:%S")))
        term_days.append(row)
    write("resources/calendar/solar_terms.tsv", "\n".join(lines) + "\n")
    close = []
    for y in range(FIRST_YEAR, LAST_YEAR + 1):
        for n, instant in enumerate(terms_by_year[y]):
            when = local_datetime(instant)
            minutes = when.hour * 60 + when.minute
            if minutes < 5 or minutes >= 24 * 60 - 5:
                close.append("  %s %s" % (TERM_NAMES[n], when.strftime("%Y-%m-%d %H:%M:%S")))
    report.append("solar terms within 5 minutes of midnight (UTC+8): %d" % len(close))
    report += close
    close = []
    for m in moons:
        when = local_datetime(m)
        minutes = when.hour * 60 + when.minute
        if (minutes < 5 or minutes >= 24 * 60 - 5) and FIRST_YEAR <= when.year <= LAST_YEAR:
            close.append("  new moon %s" % when.strftime("%Y-%m-%d %H:%M:%S"))
    report.append("new moons within 5 minutes of midnight (UTC+8): %d" % len(close))
    report += close
    report.append("solar terms: the fixed-interval formula misses %d of %d term days"
                  % (formula_wrong, 24 * len(term_days)))

    first_day = records[0][0]
    last_day = records[-1][0] + 400
    cross_check(years, moons, first_day,
                min(last_day, datetime.date(2050, 12, 31).toordinal()), report)

    # The program's tables.
    out = ["// Generated by tools/gen_calendar_tables.py from the ephemeris in UTC+8. Do not edit.",
           '#include "LunarTables.h"', "",
           "namespace LunarTables {", "",
           "const LunarYearRecord kLunarYears[kYearCount] = {"]
    for y, (new_year, bits, leap) in zip(range(FIRST_YEAR, LAST_YEAR + 1), records):
        out.append("    {%d, 0x%04x, %d}, // %d" % (new_year, bits, leap, y))
    out += ["};", "", "const qint8 kSolarTermDays[kYearCount][24] = {"]
    for y, row in zip(range(FIRST_YEAR, LAST_YEAR + 1), term_days):
        out.append("    {%s}, // %d" % (", ".join(str(d) for d in row), y))
    out += ["};", "", "} // namespace LunarTables", ""]
    write("foundation/calendar/LunarTables.cpp", "\n".join(out))

    write("resources/calendar/cross_check.txt", "\n".join(report) + "\n")
    print("\n".join(report))


if __name__ == "__main__":
    sys.exit(main())
