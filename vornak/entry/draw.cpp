#include <cstddef>
#include <vector>

#include "common/random.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

namespace vornak {

namespace {

// The positions of the names still in the pool: finds the k-th of them and takes it out,
// each in logarithmic time (a Fenwick tree of ones).
class PoolPositions {
  public:
    explicit PoolPositions(std::size_t size) : counts_(size + 1, 0), left_(size) {
        for (std::size_t i = 1; i <= size; ++i) {
            ++counts_[i];
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= size)
                counts_[parent] += counts_[i];
        }
    }
    std::size_t left() const { return left_; }

    // Takes out the k-th position still there (k < left()) and returns it.
    std::size_t take(std::size_t k) {
        const std::size_t size = counts_.size() - 1;
        std::size_t step = 1;
        while (step * 2 <= size)
            step *= 2;
        std::size_t below = 0;  // positions 1..below hold k names or fewer
        for (; step > 0; step /= 2) {
            if (below + step <= size && counts_[below + step] <= k) {
                below += step;
                k -= counts_[below];
            }
        }
        for (std::size_t i = below + 1; i <= size; i += i & (~i + 1))
            --counts_[i];
        --left_;
        return below;
    }

  private:
    std::vector<std::size_t> counts_;
    std::size_t left_;
};

}  // namespace

// The number of picks comes from the entry list, the names from vornak.txt.
void Form1::DrawOrder() {
    programRandom().reseedFromClock();
    // every entrant is drawn
    lc = List1.count();
    List2.clear();
    // From here every step runs.
    // the pool is read afresh from the entrant file
    std::vector<std::string> pool = readTextItems(kEntrantFile, kEntrantFileCap, kMostEntrantItems);
    List3.clear();
    // Each pick takes entry k of what is left of the pool; the lists take the outcome at
    // once.
    PoolPositions positions(pool.size());
    std::vector<bool> taken(pool.size(), false);
    std::vector<std::string> drawn;
    while (lc != 0) {
        const double r = programRandom().next();
        const auto k = static_cast<std::size_t>(r * lc);
        // A pick past the end of the pool finds no name and adds nothing.
        if (k < positions.left()) {
            const std::size_t at = positions.take(k);
            drawn.push_back(std::move(pool[at]));
            taken[at] = true;
        }
        --lc;
    }
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (!taken[i])
            rest.push_back(std::move(pool[i]));
    List2.addItems(std::move(rest));
    List3.addItems(std::move(drawn));
    desktop().announce("抽選しました");
}

}  // namespace vornak
