/*
 * Turns date-time text into a `DateTime` and measures the wall-clock distance between two of them.
 * A text goes to one of two fixed-shape parsers, picked by whether it contains a slash. Each
 * parser moves a cursor over the text and judges only the shape; the calendar check runs once
 * afterwards, on the finished value. Distances are differences of second counts that start at year
 * 1.
 */
#include "game/core/GameDataDateTime.h"

#include <cstddef>

namespace sproutwar {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Walks a date-time text left to right; every step fails softly so one check at the end
// tells whether the whole text had the expected shape.
class TextCursor {
  public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    // Takes as many digits as it can up to `maxCount`, so a surplus digit is left for the next
    // step to refuse: in "20245-01" the year takes 2024 and the '5' then fails the '-' test. On
    // failure neither the position nor `value` changes.
    bool Digits(std::size_t minCount, std::size_t maxCount, int& value) {
        std::size_t count = 0;
        int number = 0;
        while (count < maxCount && position_ + count < text_.size() && IsDigit(At(count))) {
            number = number * 10 + (At(count) - '0');
            ++count;
        }
        if (count < minCount) return false;
        position_ += count;
        value = number;
        return true;
    }

    // Moves on only when the character matches, which lets callers also use it to probe for an
    // optional one.
    bool Literal(char expected) {
        if (AtEnd() || text_[position_] != expected) return false;
        ++position_;
        return true;
    }

    bool AtEnd() const { return position_ >= text_.size(); }

    // Skips a run of digits of any length; returns how many there were.
    std::size_t SkipDigits() {
        const std::size_t start = position_;
        while (!AtEnd() && IsDigit(text_[position_])) ++position_;
        return position_ - start;
    }

  private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    char At(std::size_t offset) const { return text_[position_ + offset]; }

    std::string_view text_;
    std::size_t position_ = 0;
};

bool IsValid(const DateTime& time) {
    // The month range is tested before `DaysInMonth` is called, so that call only sees 1..12.
    // Hour, minute and second need no lower bound because `Digits` cannot produce a negative
    // number. A leap second written as 60 is refused.
    return time.year >= 1 && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
           time.day <= plat::DaysInMonth(time.year, time.month) && time.hour <= 23 &&
           time.minute <= 59 && time.second <= 59;
}

bool ReadClock(TextCursor& cursor, DateTime& time, std::size_t minHourDigits) {
    // With `minHourDigits` 1 the text "7:05:09" is accepted; with 2 it must be "07:05:09".
    return cursor.Digits(minHourDigits, 2, time.hour) && cursor.Literal(':') &&
           cursor.Digits(2, 2, time.minute) && cursor.Literal(':') &&
           cursor.Digits(2, 2, time.second);
}

// "Z", "+hh:mm", "-hh:mm" or "+hhmm"; read only to be skipped (see the header).
bool SkipZoneSuffix(TextCursor& cursor) {
    if (cursor.AtEnd() || cursor.Literal('Z')) return true;
    if (!cursor.Literal('+') && !cursor.Literal('-')) return false;
    int hours = 0, minutes = 0;
    if (!cursor.Digits(2, 2, hours)) return false;
    // The result is ignored on purpose: the colon is optional, so "+07:30" and "+0730" both pass.
    cursor.Literal(':');
    return cursor.Digits(2, 2, minutes) && hours <= 23 && minutes <= 59;
}

std::optional<DateTime> ParseIsoForm(std::string_view text) {
    TextCursor cursor(text);
    DateTime time;
    if (!cursor.Digits(4, 4, time.year) || !cursor.Literal('-') ||
        !cursor.Digits(2, 2, time.month) || !cursor.Literal('-') ||
        !cursor.Digits(2, 2, time.day) || !cursor.Literal('T') || !ReadClock(cursor, time, 2)) {
        return std::nullopt;
    }
    // The fraction is dropped: offline time is settled in whole seconds.
    if (cursor.Literal('.') && cursor.SkipDigits() == 0) return std::nullopt;
    // The end test refuses anything after the suffix, such as the "1" in "Z1".
    if (!SkipZoneSuffix(cursor) || !cursor.AtEnd()) return std::nullopt;
    return time;
}

std::optional<DateTime> ParseUsForm(std::string_view text) {
    TextCursor cursor(text);
    DateTime time;
    if (!cursor.Digits(1, 2, time.month) || !cursor.Literal('/') ||
        !cursor.Digits(1, 2, time.day) || !cursor.Literal('/') || !cursor.Digits(4, 4, time.year) ||
        !cursor.Literal(' ') || !ReadClock(cursor, time, 1) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return time;
}

}  // namespace

int64_t DateTime::SecondsSinceZero() const {
    // Subtracting the day number of 0001-01-01 makes that date day 0, whatever day the platform
    // counts from. For 0001-01-02 00:00:10 this gives 1 * 86400 + 10 = 86410.
    const int64_t days = plat::DaysFromCivil(year, month, day) - plat::DaysFromCivil(1, 1, 1);
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromLocal(const plat::LocalDateTime& local) {
    return DateTime{local.year, local.month, local.day, local.hour, local.minute, local.second};
}

double SecondsBetween(const DateTime& earlier, const DateTime& later) {
    // The subtraction is done on integers, so the result is a whole number of seconds.
    return static_cast<double>(later.SecondsSinceZero() - earlier.SecondsSinceZero());
}

std::optional<DateTime> ParseDateTimeText(std::string_view text) {
    std::optional<DateTime> time =
        text.find('/') != std::string_view::npos ? ParseUsForm(text) : ParseIsoForm(text);
    // The parsers let "02/30/2024 10:00:00" through because its shape is right; it is refused
    // here, since February has no day 30.
    if (!time || !IsValid(*time)) return std::nullopt;
    return time;
}

}  // namespace sproutwar
