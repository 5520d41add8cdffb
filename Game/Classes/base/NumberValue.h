#pragma once

/// Two numbers in the order they are written.
struct NumberValue {
    int first = 0;
    int second = 0;

    bool operator==(const NumberValue&) const = default;
};

struct IDValue {
    int id = 0;
    int value = 0;

    bool operator==(const IDValue&) const = default;
};
