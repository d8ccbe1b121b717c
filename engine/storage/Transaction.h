// Makes one unit of everything that is stored while it lives, keys and files alike: a process that
// is killed at any moment comes back to all of it or none. Transactions nest, and the outermost
// writes as it ends. A change that is made outside any is a unit of its own.
#pragma once

#include <string>

namespace engine {

class Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    ~Transaction();

    // The rest is for `keys` and `files`.

    static void noteKeyChange();
    static void addFile(const std::string& path, std::string content);
    // Completes or undoes the unit that the last run was killed in. The keys have to be open.
    static void recover(const std::string& folder);
    // A last try at what the disk has refused so far, which is then forgotten.
    static void finish();
};

}  // namespace engine
