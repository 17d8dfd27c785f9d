#pragma once

#include <string>

#include "zelbrin/results/results_sheet.h"

inline const std::string kGoldenResultsFile = "#11月24日ABC.txt";

// The sheet of that fixture, saved green with white captions: line breaks inside bout texts,
// a text with a comma and a quote, both marks of a bout, a mark on the second window and a
// greyed mark.
inline zelbrin::ResultsSheet goldenResults() {
    zelbrin::ResultsSheet s{"11月24日", "ABC", "秋季大会", "市民体育館", "500", {}};
    s.rows[0] = {"シングルマッチ", "選手A", "体固め", "選手B", "", 0, 0};
    s.rows[1] = {"タイトルマッチ", "選手C", "KO", "選手D", "新王者誕生", 0, 1};
    s.rows[2] = {
        "タッグマッチ\r\n６０分一本勝負", "選手E\r\n選手F", "反則", "選手G", "他\"団体,A", 1, 1};
    s.rows[7] = {"メイン", "選手H", "判定", "選手I", "防衛", 1, 0};
    s.rows[11] = {"", "", "", "X", "", 0, 2};
    return s;
}
