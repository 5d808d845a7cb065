#pragma once

namespace tikkel {

// A plain process-wide object, made the first time it is asked for.
template <class T>
class Singleton {
public:
    static T& I() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace tikkel
