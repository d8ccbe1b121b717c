// How the social network's answers reach the screens. An observer leaves in its destructor, which
// may well run in the middle of a notification.
#pragma once

#include <algorithm>
#include <vector>

class Observer {
public:
    // The text may be null.
    virtual void OnNotify(int event, const char* text) = 0;

protected:
    ~Observer() = default;
};

class Subject {
public:
    void AddObserver(Observer* observer) { m_observers.push_back(observer); }

    // Leaves a gap, so that a notification under way skips nobody.
    void DelObserver(Observer* observer) {
        const auto place = std::ranges::find(m_observers, observer);
        if (place != m_observers.end()) *place = nullptr;
        closeGaps();
    }

    void NotifyObserver(int event, const char* text) {
        ++m_notifying;
        for (std::size_t i = 0; i < m_observers.size(); ++i) {
            if (m_observers[i]) m_observers[i]->OnNotify(event, text);
        }
        --m_notifying;
        closeGaps();
    }

private:
    void closeGaps() {
        if (m_notifying == 0) std::erase(m_observers, nullptr);
    }

    std::vector<Observer*> m_observers;
    int m_notifying = 0;
};
