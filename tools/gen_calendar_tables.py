#!/usr/bin/python3
"""Generates the lunar year table and the solar-term days for 1900-2050.

The calendar is computed from the ephemeris by the rules of the present Chinese
calendar:
  - a month starts on the day that holds the new moon, reckoned in the local
    mean time of Beijing (116°25' E, UTC+7:45:40) from 1912 to 1928, when the
    calendar was computed for Beijing by modern methods, and in China Standard
    Time (UTC+8) from 1929 on. The calendar of 1900 to 1911 was computed for
    Beijing too, but by the old method of the time, whose month starts for
    those years are the ones modern computation gives in UTC+8 (with Beijing
    mean time the month of 1906-04-24 would open a day early, against the
    published calendar); so those years are reckoned in UTC+8;
  - the 11th month holds the winter solstice;
  - of the 13 months between two 11th months, the first that holds no
    principal term (a solar longitude that is a multiple of 30 degrees) is the
    leap month and takes the number of the month before it.
A few years follow the published calendar where it differs from that rule
(LEAP_EXCEPTIONS); they only move the leap label, never a month start.

New moons come from python3-ephem. Solar terms come from a full-precision
apparent solar longitude (python3-erfa: the IAU 2006/2000A precession-nutation,
the Earth's ephemeris EPV00 and annual aberration), with TT - UTC from the leap
second table from 1960 on and from the observed Delta T before; ephem's own
low-precision figure is kept beside it, and for terms near midnight both are
reported. The solar-term days are those of UTC+8 in every year, as the published
tables of terms give them.

When python3-icu and the `lunar` utility are installed, every month start is
cross-checked against them and each disagreement is printed with the rule that
decides it; when astronomical-almanac's `conjunct` is, the equinoxes and
solstices near midnight are given by Moshier's ephemeris too.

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

import warnings

import ephem
import erfa

FIRST_YEAR = 1900
LAST_YEAR = 2050
UTC8 = 8 * ephem.hour
# The local mean time of Beijing, in which the calendar was reckoned from 1912 to 1928.
BEIJING_LMT = (7 * 3600 + 45 * 60 + 40) * ephem.second
LMT_FROM = ephem.Date("1911/12/31 16:14:20")  # 1912-01-01 00:00 Beijing mean time
UTC8_FROM = ephem.Date("1928/12/31 16:00:00")  # 1929-01-01 00:00 UTC+8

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


def calendar_offset(instant):
    """The offset from UTC in which the calendar reckons an instant's day."""
    return BEIJING_LMT if in_mean_time(instant) else UTC8


def in_mean_time(instant):
    return LMT_FROM <= instant < UTC8_FROM


def calendar_zone(instant):
    return "Beijing mean time" if in_mean_time(instant) else "UTC+8"


def calendar_day(instant):
    """Day number of the instant in the time the calendar of its year was reckoned in."""
    return ephem.Date(instant + calendar_offset(instant)).datetime().date().toordinal()


def calendar_datetime(instant):
    dt = ephem.Date(instant + calendar_offset(instant)).datetime()
    return (dt + datetime.timedelta(microseconds=500000)).replace(microsecond=0)


def floor_second(instant, offset=UTC8):
    """The instant as a naive datetime at the offset, cut to the second (the day never moves)."""
    return ephem.Date(instant + offset).datetime().replace(microsecond=0)


def day_text(day_number):
    return datetime.date.fromordinal(day_number).isoformat()


def solar_longitude(instant):
    """Apparent geocentric ecliptic longitude of the sun, radians, of date."""
    sun = ephem.Sun()
    sun.compute(instant)
    eq = ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=instant)
    return float(ephem.Ecliptic(eq, epoch=instant).lon)


# --- full-precision solar longitude (python3-erfa) -------------------------

DUBLIN_JD = 2415020.0  # the Julian date of ephem's day 0


def tt_minus_ut(instant):
    """Seconds from civil time (UT before 1960, UTC after) to TT at an instant."""
    d = ephem.Date(instant).datetime()
    if d.year >= 1960:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")  # years past the leap second table are "dubious"
            return 32.184 + erfa.dat(d.year, d.month, d.day, 0.0)
    # Observed Delta T, the polynomials of Espenak and Meeus (NASA, 2006).
    y = d.year + (d.month - 0.5) / 12
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t ** 2 + 0.0061966 * t ** 3 - 0.000197 * t ** 4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t ** 2 + 0.0020936 * t ** 3
    t = y - 1950
    return 29.07 + 0.407 * t - t ** 2 / 233 + t ** 3 / 2547


def tt_uncertainty(instant):
    """How far, in seconds, TT - civil time may be off in the instant's year."""
    year = ephem.Date(instant).datetime().year
    if year < 1960:
        return 1.0  # the polynomials against the observed values
    if year <= 2026:
        return 0.1
    return 1.0 + 0.2 * (year - 2026)  # leap seconds not yet announced


def precise_solar_longitude(instant):
    """Apparent geocentric ecliptic longitude of the sun, radians, true equinox of date."""
    tt = float(instant) + DUBLIN_JD - 2400000.5 + tt_minus_ut(instant) / 86400.0
    heliocentric, barycentric = erfa.epv00(2400000.5, tt)
    sun = [-c for c in heliocentric["p"]]
    distance = math.sqrt(sum(c * c for c in sun))
    velocity = barycentric["v"] / erfa.DC
    direction = erfa.ab([c / distance for c in sun], velocity, distance,
                        math.sqrt(1.0 - float(velocity @ velocity)))
    x, y, z = erfa.pnm06a(2400000.5, tt) @ direction
    obliquity = erfa.obl06(2400000.5, tt) + erfa.nut06a(2400000.5, tt)[1]
    return math.atan2(y * math.cos(obliquity) + z * math.sin(obliquity), x) % (2 * math.pi)


def term_instant(target_degrees, guess, longitude=solar_longitude):
    """Instant near guess at which the sun reaches the target longitude."""
    target = math.radians(target_degrees)
    instant = float(guess)
    rate = 2 * math.pi / 365.2422
    for _ in range(50):
        diff = (longitude(instant) - target + math.pi) % (2 * math.pi) - math.pi
        step = diff / rate
        instant -= step
        if abs(step) < 1e-9:
            return instant
    raise RuntimeError("solar longitude did not converge near %s" % ephem.Date(guess))


def solar_terms(year):
    """The 24 term instants of a Gregorian year, from 小寒 (285 degrees) on:
    (precise, ephem) pairs."""
    result = []
    for n in range(24):
        degrees = (285 + 15 * n) % 360
        guess = ephem.Date(datetime.datetime(year, 1, 6)) + n * 365.2422 / 24
        rough = term_instant(degrees, guess)
        result.append((term_instant(degrees, rough, precise_solar_longitude), rough))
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
    starts = [calendar_day(m) for m in moons]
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


def moon_explanation(day, moons):
    """Which new moon decides whether a day opens a month, and when it falls."""
    near = [m for m in moons if abs(calendar_day(m) - day) <= 1]
    if not near:
        return "no new moon within a day of it"
    moon = min(near, key=lambda m: abs(calendar_day(m) - day))
    when = calendar_datetime(moon)
    seconds = when.hour * 3600 + when.minute * 60 + when.second
    gap = min(seconds, 86400 - seconds)
    text = "the new moon falls at %s %s, %d min %02d s %s midnight" % (
        when.strftime("%Y-%m-%d %H:%M:%S"), calendar_zone(moon), gap // 60, gap % 60,
        "after" if seconds < 43200 else "before")
    if in_mean_time(moon) and calendar_day(moon) != local_day(moon):
        text += " (in UTC+8 it would fall on %s)" % day_text(local_day(moon))
    return text


def cross_check(years, moons, first_day, last_day, report):
    ours = {start: (number, leap) for months in years.values()
            for start, number, leap, _ in months if first_day <= start <= last_day}

    icu_starts = icu_month_starts(first_day, last_day)
    if icu_starts is None:
        report.append("ICU: python3-icu is not installed, not compared")
    else:
        differ = sorted(set(ours) ^ set(icu_starts))
        labels = [d for d in set(ours) & set(icu_starts) if ours[d] != icu_starts[d]]
        report.append("ICU: %d month starts compared, %d start days differ, %d labels differ"
                      % (len(ours), len(differ), len(labels)))
        if differ:
            report.append("  (ICU reckons every year in UTC+8 with a lower-precision lunar theory; the month"
                          " opens on the day that holds the new moon, which the ephemeris decides)")
        for d in differ:
            side = "this table" if d in ours else "ICU"
            report.append("  %s opens a month only in %s: %s; %s"
                          % (day_text(d), side, moon_explanation(d, moons),
                             "kept" if d in ours else "not a month start"))
        for d in sorted(labels):
            year = datetime.date.fromordinal(d).year
            note = ("; the published leap month of %d holds (LEAP_EXCEPTIONS)" % year
                    if year in LEAP_EXCEPTIONS else "")
            report.append("  %s: this table month %s, ICU month %s%s" % (day_text(d), ours[d], icu_starts[d], note))

    if shutil.which("lunar") is None:
        report.append("lunar: the `lunar` utility is not installed, not compared")
        return
    last_checked = datetime.date(2049, 12, 31).toordinal()
    lines = []
    compared = 0
    for start, (number, leap) in sorted(ours.items()):
        if start > last_checked:
            break
        compared += 1
        theirs = lunar_utility(start)
        if theirs != (number, leap, 1):
            lines.append("  %s: the lunar utility gives month %s day %s, this table month %d%s day 1; %s,"
                         " so the month opens that day"
                         % (day_text(start), theirs[0] if theirs else "?", theirs[2] if theirs else "?",
                            number, " (leap)" if leap else "", moon_explanation(start, moons)))
    report.append("lunar: %d month starts compared up to 2049-12-31, %d differ" % (compared, len(lines)))
    if lines:
        report.append("  (the lunar utility reads its own table of month lengths, which differs from the"
                      " ephemeris where listed)")
    report += lines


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


def moshier_season(year, n):
    """The instant (ephem's UT days) of an equinox or solstice from Moshier's ephemeris (the
    `conjunct` program of astronomical-almanac, approximating DE404), or None."""
    option = {5: "-V", 11: "-S", 17: "-A", 23: "-W"}.get(n)
    if option is None or shutil.which("conjunct") is None:
        return None
    month = n // 2 + 1
    out = subprocess.run(["conjunct", option, "-s", "%04d-%02d-01" % (year, month),
                          "-e", "%04d-%02d-28" % (year, month)],
                         capture_output=True, text=True, errors="replace").stdout
    for line in out.splitlines():
        if line.endswith("TDT") and line[:1].isdigit():
            # "2434003.1670 1951 December 22 Saturday 16h 00m 31.596s  TDT": the Julian date is
            # rounded, the clock time is not.
            fields = line.split()
            day = datetime.datetime.strptime(" ".join(fields[1:4]), "%Y %B %d")
            seconds = int(fields[5][:-1]) * 3600 + int(fields[6][:-1]) * 60 + float(fields[7][:-1])
            instant = float(ephem.Date(day)) + seconds / 86400.0
            return instant - tt_minus_ut(instant) / 86400.0
    return None


def term_report(terms_by_year, report):
    """Terms near midnight UTC+8, the ephem figure beside the precise one; the precise one decides."""
    close = []
    for y in range(FIRST_YEAR, LAST_YEAR + 1):
        for n, (precise, rough) in enumerate(terms_by_year[y]):
            exact = ephem.Date(precise + UTC8).datetime()
            seconds = exact.hour * 3600 + exact.minute * 60 + exact.second + exact.microsecond / 1e6
            gap = min(seconds, 86400 - seconds)
            rough_time = local_datetime(rough)
            if gap < 5 * 60 or min(rough_time.hour * 60 + rough_time.minute,
                                   24 * 60 - rough_time.hour * 60 - rough_time.minute) < 5:
                close.append((y, n, precise, rough, gap))
    report.append("solar terms within 5 minutes of midnight (UTC+8): %d; ephem's figure beside the"
                  " precise one (apparent longitude with nutation and aberration), which decides"
                  % len(close))
    for y, n, precise, rough, gap in close:
        exact = ephem.Date(precise + UTC8).datetime()
        precise_text = exact.strftime("%Y-%m-%d %H:%M:%S.") + "%d" % (exact.microsecond // 100000)
        rough_day = local_day(rough)
        day = local_day(precise)
        note = "same day"
        if rough_day != day:
            note = "day %s (ephem alone: %s)" % (day_text(day), day_text(rough_day))
        moshier = moshier_season(y, n)
        if moshier is not None:
            note += "; Moshier's ephemeris %s" % ephem.Date(moshier + UTC8).datetime().strftime(
                "%H:%M:%S.%f")[:10]
        if gap < tt_uncertainty(precise):
            note += "; uncertain: within %.1f s of midnight, TT - UTC known to %.1f s" % (
                gap, tt_uncertainty(precise))
        report.append("  %s %d  ephem %s  precise %s  %s" % (
            TERM_NAMES[n], y, local_datetime(rough).strftime("%Y-%m-%d %H:%M:%S"), precise_text, note))


def main():
    report = ["month starts: Beijing mean time (UTC+7:45:40) 1912-1928, UTC+8 else; 1900-1911 follow the"
              " calendar of the time, whose month starts are those of UTC+8; solar-term days: UTC+8"]
    moons = new_moons(ephem.Date("1899/10/1"), ephem.Date("2052/3/1"))
    principal_days = []
    solstice_days = []
    terms_by_year = {}
    for year in range(FIRST_YEAR - 1, LAST_YEAR + 2):
        terms = solar_terms(year)
        terms_by_year[year] = terms
        # The leap month and the 11th month follow the terms in the calendar's own time.
        principal_days += [calendar_day(t) for t, _ in terms[1::2]]
        solstice_days.append(calendar_day(terms[23][0]))

    months, starts = build_months(moons, principal_days, solstice_days)
    years = group_years(months, starts)
    for year, leap_after in LEAP_EXCEPTIONS.items():
        computed = [m[1] for m in years[year] if m[2]]
        if computed == [leap_after]:
            report.append("lunar %d: the rule puts the leap month after month %d, as published"
                          % (year, leap_after))
        else:
            report.append("lunar %d: the rule puts the leap month after month %s; "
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

    lines = ["# year\tterm\tname\tinstant (UTC+8, cut to the second)"]
    formula_wrong = 0
    term_days = []
    for y in range(FIRST_YEAR, LAST_YEAR + 1):
        row = []
        for n, (instant, _) in enumerate(terms_by_year[y]):
            when = floor_second(instant)
            if when.year != y or when.month != n // 2 + 1:
                raise RuntimeError("term %d of %d falls on %s" % (n, y, when))
            row.append(when.day)
            if formula_term_day(y, n) != row[-1]:
                formula_wrong += 1
            lines.append("%d\t%d\t%s\t%s" % (y, n, TERM_NAMES[n], when.strftime("%Y-%m-%d %H:%M:%S")))
        term_days.append(row)
    write("resources/calendar/solar_terms.tsv", "\n".join(lines) + "\n")
    term_report(terms_by_year, report)

    close = []
    for m in moons:
        when = calendar_datetime(m)
        minutes = when.hour * 60 + when.minute
        if (minutes < 5 or minutes >= 24 * 60 - 5) and FIRST_YEAR <= when.year <= LAST_YEAR:
            close.append("  new moon %s %s" % (when.strftime("%Y-%m-%d %H:%M:%S"), calendar_zone(m)))
    report.append("new moons within 5 minutes of midnight (Beijing mean time 1912-1928, UTC+8 else): %d"
                  % len(close))
    report += close
    moved = [m for m in moons if in_mean_time(m) and calendar_day(m) != local_day(m)]
    report.append("new moons of 1912-1928 that Beijing mean time puts a day earlier than UTC+8: %d" % len(moved))
    report += ["  new moon %s UTC+8 = %s Beijing mean time" % (
        local_datetime(m).strftime("%Y-%m-%d %H:%M:%S"), calendar_datetime(m).strftime("%Y-%m-%d %H:%M:%S"))
        for m in moved]
    report.append("solar terms: the fixed-interval formula misses %d of %d term days"
                  % (formula_wrong, 24 * len(term_days)))

    first_day = records[0][0]
    last_day = records[-1][0] + 400
    cross_check(years, moons, first_day,
                min(last_day, datetime.date(2050, 12, 31).toordinal()), report)

    # The program's tables.
    out = ["// Generated by tools/gen_calendar_tables.py from the ephemeris: month starts in Beijing mean",
           "// time 1912-1928 and in UTC+8 else, solar-term days in UTC+8. Do not edit.",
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
