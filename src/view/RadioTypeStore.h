#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Where the channel view keeps the radio type between runs (the per-user
// value Type). Tests give the view their own store.
class RadioTypeStore {
public:
    virtual ~RadioTypeStore() = default;
    virtual std::optional<std::uint32_t> load() const = 0;
    virtual void save(std::uint32_t type) = 0;
};

// The per-user store of the program, kept apart per AppName.
class UserRadioTypeStore : public RadioTypeStore {
public:
    explicit UserRadioTypeStore(const QString& appName)
        : appName_(appName)
    {
    }
    std::optional<std::uint32_t> load() const override;
    void save(std::uint32_t type) override;

private:
    QString appName_;
};
