/*
 * Converts a payout amount text to coins, reading it as units of a hundred-millionth of a coin or
 * as coins, by the coin's rule.
 */
#include "app/core/payout/PayoutAmount.h"

#include "app/core/coins/CoinTable.h"
#include "app/core/text/Numbers.h"

namespace trelio {

long double AmountInCoins(std::string_view amountText, std::string_view coin) {
  constexpr long double kUnitsPerCoin = 100000000.0L;
  const long double v = DecimalOrZero(amountText);
  const int c = CoinOfKey(coin);
  const AmountRule rule = c >= 0 ? kCoins[c].amountRule : AmountRule::PointOrUpToOne;
  // For example, "25" under UpToTen gives 0.00000025.
  const bool inUnits = rule == AmountRule::UpToTen
                           ? v > 10
                           : amountText.find('.') == std::string_view::npos || v > 1;
  return inUnits ? v / kUnitsPerCoin : v;
}

}  // namespace trelio
