// Turkish subordinate forms of a translated clause.
//
// A complex English sentence is translated clause by clause; every clause
// comes back as a finite Turkish sentence ("banyo yaptım", "o hastaydı",
// "istiyorsunuz"). Turkish subordinates by changing the predicate at the end
// of the clause, not by a conjunction in front of it, so the clause's last
// word is read back into stem, negation, tense and person (ReadPredicate) and
// written again in the form its link asks for (Subordinate):
//   because I was sick      -> hasta olduğum için
//   after I took a bath     -> banyo yaptıktan sonra
//   if you want             -> istiyorsanız
//   (he said) he was tired  -> yorgun olduğunu (söyledi)
// All texts are code page 1254, lower case except names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelmor::en_tr::subordinate {

enum class Person { First, Second, Third, FirstPlural, SecondPlural, ThirdPlural };

enum class Tense {
    Past,      // geldi
    Present,   // geliyor
    Future,    // gelecek
    Aorist,    // gelir, gelebilir, gelmez
    Nominal,   // hasta, hastaydı, öğretmendir: no verb, the clause is "to be"
    Existence  // var, yok, vardı
};

/// The predicate at the end of a Turkish clause.
struct Predicate {
    std::string before;       // the clause without its last word ("banyo")
    std::string stem;         // verb stem ("yap"), the nominal ("hasta"), or "var"/"yok"
    std::string finiteBase;   // the last word without its person ending ("yaptı", "hastaydı")
    bool negative = false;
    bool pastCopula = false;  // "-dı" after a present or nominal ("okuyordu", "hastaydı")
    bool periphrastic = false;  // stem unknown: the -yor form stands for the stem ("yaşıyor ol-")
    Tense tense = Tense::Nominal;
    Person person = Person::Third;
};

/// The forms a clause takes in front of its head.
enum class Form {
    Because,    // hasta olduğu için
    When,       // geldiğinde
    While,      // okurken, hastayken
    If,         // gelirse, istiyorsanız, hastaysa
    After,      // geldikten sonra
    Before,     // gelmeden önce
    Until,      // gelene kadar
    Although,   // gelmesine rağmen
    AsSoonAs,   // gelir gelmez
    Object,     // geldiğini, geleceğini (said/know ... that)
    Whether,    // gelip gelmediğini
    Purpose,    // gelmek için, kaçırmamak için (so that ...)
    Subject,    // gelen (the man who came)
    Participle  // geldiği (the book he read)
};

/// Reads the last word of `clause`. `stems` are the Turkish verb stems the
/// clause's English verbs translate to ("yap", "bekle", "git"): they tell
/// "geliyor" (gel-iyor) from "bekliyor" (bekle-yor). `copular` says the
/// English clause is "to be" + complement, `person` is the English
/// subject's person, used when the Turkish word does not show it.
Predicate ReadPredicate(std::string_view clause, const std::vector<std::string>& stems, bool copular,
                        Person person);

/// The subordinate form of a read predicate, with the rest of the clause in
/// front ("banyo yaptıktan sonra").
std::string Subordinate(const Predicate& p, Form form);

/// Appends a suffix written with the capital letters of Turkish grammar
/// books: A (a/e), I (ı/i/u/ü), D (d/t), C (c/ç), Y (y after a vowel, at
/// the start only), N (n after a vowel, at the start only). "yap" + "DIktAn"
/// -> "yaptıktan", "oku" + "YAnA" -> "okuyana". Stems that soften before a
/// vowel ("git", "et") do so.
std::string Attach(std::string_view stem, std::string_view suffix);

/// Aorist of a verb stem: "gel" -> "gelir", "yap" -> "yapar", "oku" -> "okur".
std::string Aorist(std::string_view stem);

}  // namespace zelmor::en_tr::subordinate
