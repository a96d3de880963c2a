#pragma once
// Every reader of outside text, one entry a family: a service subsystem's answers, the exchanges'
// REST answers and stream messages, stored preferences and drawing documents. Each entry reads
// `text` the way the program does and walks what it read; whatever the text, it returns.

#include <span>
#include <string_view>

namespace fuzz {

struct ReaderFamily {
  std::string_view name;
  void (*read)(std::string_view text);
};

void readConfirmationAnswers(std::string_view text);
void readForecastAnswers(std::string_view text);
void readMacdAnswers(std::string_view text);
void readScannerAnswers(std::string_view text);
void readSmcAnswers(std::string_view text);
void readTrendAnswers(std::string_view text);
void readPriceOiAnswers(std::string_view text);
void readDashboardAnswers(std::string_view text);
void readExchangeRest(std::string_view text);
void readExchangeStreams(std::string_view text);
void readStoredPreferences(std::string_view text);
void readDrawingDocuments(std::string_view text);

std::span<const ReaderFamily> readerFamilies();

}  // namespace fuzz
