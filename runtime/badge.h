// A key that only one class can make: a member function taking Badge<T> is callable from T alone,
// which keeps a narrow door between runtime classes open without making them friends.
#pragma once

namespace rt {

template <class T>
class Badge {
    friend T;
    Badge() = default;
};

} // namespace rt
