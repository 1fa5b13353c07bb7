/*
 * Converts number texts to doubles and back, taking the decimal separator from the engine's Format
 * on each call, so a changed separator applies at once.
 */
#include "engine/NumberText.h"

#include "base/FloatConversion.h"
#include "engine/Engine.h"

namespace qlr {

std::optional<double> ReadNumber(const Engine& engine, std::string_view text) {
  return TryStrToFloat(text, engine.Format.DecimalSeparator);
}

double ValidateFloat(const Engine& engine, std::string_view text) { return ReadNumber(engine, text).value_or(0); }

std::string NumberText(const Engine& engine, double value) {
  return FloatToStr(value, engine.Format.DecimalSeparator);
}

}  // namespace qlr
