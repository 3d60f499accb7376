#!/usr/bin/env python3
"""Writes data/tr-en/rules-*.txt (clause-level templates, modules, post-edit)."""
import itertools, re, sys
OUT = sys.argv[1]

def rec(key, ek, ing='', yad='', yed='', ding='', ying='', yying='', ydek=''):
    return ';'.join([key, ek, '', ing, yad, yed, ding, ying, yying, ydek])

# ---------------------------------------------------------------- clause templates
HDR_V = """# Verb-pattern templates: how the words of one clause are written in English.
# The transfer cuts a sentence into clauses by looking up "V_" + the class
# letters of a run of words (EK positions 3-4 of each word, two letters a
# word: FF noun, FE/FG/FI/FJ/FN/FZ noun in the accusative, dative, locative,
# ablative, with- and without-case, Fa/Fe/Fg/Fi/Fj a proper name in those
# cases, VV adjective, XX number, DD adverb, EE pronoun, PP verb, P0 verb
# without a tense ending, T? copula inserted after a nominal predicate, TB
# değil). The longest run with an entry becomes one clause.
# Fields: key;EK;KOD;ING;YAD;YED;DING;YING;YYING;YDEK
#  EK    "..<<..": a verb-pattern entry
#  ING   the template; a digit n writes the English of word n+1 of the clause,
#        "!nt" writes "the" unless the noun has a possessor or is a name,
#        "!nC" the noun with its plural ending (a noun in the nominative
#        gets no article: it is indefinite or generic), '!"' the entry's YED
#        (the preposition of a case, or "a" before a predicate noun)
#  YAD   the clause code the module templates (rules-modules.txt) work with:
#        FF subject or plain object noun phrase, FE definite object, FG/FI/
#        FJ/FN/FZ prepositional phrases, VT adjective or noun predicate with
#        its copula, VB the same with değil, FO a common noun that begins
#        the sentence (subject of a predicate, object of a verb without
#        another object), HN a construction verb (ihtiyacım var: I need)
#  YED   the preposition or article the template writes with '!"'
"""
V = []
cases = {'FF': '', 'FE': '', 'FG': 'to', 'FI': 'in', 'FJ': 'from', 'FN': 'with', 'FZ': 'without'}
for cl, prep in cases.items():
    pre = '!" ' if prep else ''
    # a noun in the nominative has no article (su içiyorum: I drink water);
    # a case ending makes it definite
    the = '!0y ' + ('' if cl == 'FF' else '!0t ')
    the1 = '!1y ' + ('' if cl == 'FF' else '!1t ')
    V.append(rec('V_' + cl, '..<<..', pre + the + '!0C', cl, prep, ydek='noun phrase'))
    V.append(rec('V_VV' + cl, '..<<..', pre + the1 + '0 !1C', cl, prep, ydek='adjective + noun'))
    V.append(rec('V_XX' + cl, '..<<..', pre + '0 !1C', cl, prep, ydek='number or bir + noun'))
    V.append(rec('V_XXVV' + cl, '..<<..', pre + '0 1 !2C', cl, prep, ydek='number + adjective + noun'))
    V.append(rec('V_DDVV' + cl, '..<<..', pre + '!2t 0 1 !2C', cl, prep, ydek='adverb + adjective + noun'))
    V.append(rec('V_VVXX' + cl, '..<<..', pre + '1 0 !2C', cl, prep, ydek='adjective + bir + noun: a big man'))
    V.append(rec('V_DDVVXX' + cl, '..<<..', pre + '2 0 1 !3C', cl, prep, ydek='adverb + adjective + bir + noun'))
    low = 'F' + cl[1].lower() if cl != 'FF' else 'Fa'
    V.append(rec('V_' + low, '..<<..', pre + '0', cl, prep, ydek='proper name'))
V.append(rec('V_F*', '..<<..', '0', 'FF', ydek='unknown proper name'))
# a nominative noun that begins the sentence is its subject: definite
V.append(rec('V_FS', '..<<..', '!0y !0t !0C', 'FO', ydek='sentence-initial noun (see R1_FF)'))
V.append(rec('V_VVFS', '..<<..', '!1y !1t 0 !1C', 'FO', ydek='sentence-initial adjective + noun (see R1_VVFF)'))
# nominal predicates with their copula
V.append(rec('V_VVT?', '..<<..', '0', 'VT', ydek='adjective predicate'))
V.append(rec('V_DDVVT?', '..<<..', '0 1', 'VT', ydek='adverb + adjective predicate'))
V.append(rec('V_FFT?', '..<<..', '!" !0C', 'VT', 'a', ydek='noun predicate'))
V.append(rec('V_VVFFT?', '..<<..', '!" 0 !1C', 'VT', 'a', ydek='adjective + noun predicate'))
V.append(rec('V_XXFFT?', '..<<..', '0 !1C', 'VT', ydek='bir + noun predicate'))
V.append(rec('V_VVXXFFT?', '..<<..', '1 0 !2C', 'VT', ydek='adjective + bir + noun predicate'))
V.append(rec('V_XXVVFFT?', '..<<..', '0 1 !2C', 'VT', ydek='bir + adjective + noun predicate'))
V.append(rec('V_FIT?', '..<<..', '!" !0t 0', 'VT', 'in', ydek='locative predicate'))
V.append(rec('V_FNT?', '..<<..', '!" !0t 0', 'VT', 'with', ydek='with-case predicate'))
V.append(rec('V_EET?', '..<<..', '0', 'VT', ydek='pronoun predicate (mine, yours)'))
V.append(rec('V_EETB', '..<<..', '0', 'VB', ydek='pronoun + değil'))
# construction verbs (rules-constructions.txt): the object follows the verb
V.append(rec('V_HN', '..<<..', '0', 'HN', ydek='need'))
V.append(rec('V_EEHN', '..<<..', '1 0', 'HN', ydek='need + pronoun'))
V.append(rec('V_FGHN', '..<<..', '1 !0t !0C', 'HN', ydek='need + noun'))
V.append(rec('V_VVFGHN', '..<<..', '2 0 !1C', 'HN', ydek='need + adjective + noun'))
V.append(rec('V_XXFGHN', '..<<..', '2 0 !1C', 'HN', ydek='need + bir + noun'))
V.append(rec('V_FaHN', '..<<..', '1 0', 'HN', ydek='need + name'))
V.append(rec('V_FgHN', '..<<..', '1 0', 'HN', ydek='need + name'))
for name in ('F*', 'Fa'):
    V.append(rec('V_%sT?' % name, '..<<..', '0', 'VT', ydek='proper name predicate'))
    V.append(rec('V_%sTB' % name, '..<<..', '0', 'VB', ydek='proper name + değil'))
V.append(rec('V_FGT?', '..<<..', '!" !0t 0', 'VT', 'to', ydek='dative predicate'))
V.append(rec('V_FJT?', '..<<..', '!" !0t 0', 'VT', 'from', ydek='ablative predicate'))
V.append(rec('V_VVTB', '..<<..', '0', 'VB', ydek='adjective + değil'))
V.append(rec('V_DDVVTB', '..<<..', '0 1', 'VB', ydek='adverb + adjective + değil'))
# A noun phrase and the postposition after it (Tom için, öğlene kadar,
# yemekten sonra, kapının önünde) is one prepositional phrase, the
# preposition first: for Tom, until noon, after dinner, in front of the
# door. The noun's case is the postposition's business, so the case
# preposition the plain templates write (to, from, of) is left out. The
# phrase takes the clause code FQ and stands with the adverbials after the
# verb. A pronoun before a postposition is in the genitive (senin için,
# onun hakkında): the mark "obj*" before it lets the post-edit write its
# object form (for you, about him).
POSTP_NP = [
    # class letters of the noun phrase and its template ("!ny" the owner:
    # hayatım için -> for my life; "!nt" the for a genitive noun)
    ('FF', '!0y !0C'), ('FS', '!0y !0C'), ('Fa', '0'), ('F*', '0'),
    ('VVFF', '!1y 0 !1C'), ('VVFS', '!1y 0 !1C'), ('XXFF', '0 !1C'), ('VVXXFF', '1 0 !2C'),
    ('XXVVFF', '0 1 !2C'),
    ('FK', '!0y !0t !0C'), ('Fk', '0'), ('VVFK', '!1y !1t 0 !1C'),
    ('FG', '!0y !0C'), ('Fg', '0'), ('VVFG', '!1y 0 !1C'), ('XXFG', '0 !1C'),
    ('FJ', '!0y !0C'), ('Fj', '0'), ('VVFJ', '!1y 0 !1C'), ('XXFJ', '0 !1C'),
]
for np, tmpl in POSTP_NP:
    n = len(np) // 2
    V.append(rec('V_' + np + 'OO', '..<<..', '%d %s' % (n, tmpl), 'FQ',
                 ydek='noun phrase + postposition: for Tom, after dinner'))
V.append(rec('V_EEOO', '..<<..', '1 !" 0', 'FQ', 'obj*', ydek='pronoun + postposition: for you'))
V.append(rec('V_FFTB', '..<<..', '!" !0C', 'VB', 'a', ydek='noun + değil'))
V.append(rec('V_VVFFTB', '..<<..', '!" 0 !1C', 'VB', 'a', ydek='adjective + noun + değil'))
V.append(rec('V_XXFFTB', '..<<..', '0 !1C', 'VB', ydek='bir + noun + değil'))
V.append(rec('V_DDVV', '..<<..', '0 1', 'VV', ydek='adverb + adjective'))
V.append(rec('V_DDTB', '..<<..', '0', 'VB', ydek='adverb + değil'))
V.append(rec('V_DDT?', '..<<..', '0', 'VT', ydek='adverb predicate'))
V.append(rec('V_FITB', '..<<..', '!" !0t 0', 'VB', 'in', ydek='locative + değil'))

HDR_R = """# Clause rules: scripts run on a run of words before its verb pattern is
# looked up. "R1_" + class letters applies to the first clause of a
# sentence, "R2_" + class letters to a later one.
# Fields: key;EK;KOD;ING;YAD;YED;DING;YING;YYING;YDEK
#  EK    ".2//..": a clause rule
#  YAD   where the script's word stands (its class letters), else the first word
#  YDEK  the script ("2?(bir)": the second word of the run); "=FS>" writes the class letters FS at that word (a
#        nominative noun that begins the sentence gets the article: its
#        template is V_FS); "1?(bir)" makes the number bir the article a/an
#        (chosen by the first letter of the next word's English)
"""
R = []
for tail in ['FF', 'FE', 'FG', 'FI', 'FJ', 'FN', 'FFT?']:
    for pre in ('R1_', 'R2_'):
        R.append(rec(pre + 'VVXX' + tail, '.2//..', ydek='2?(bir)'))
        R.append(rec(pre + 'DDVVXX' + tail, '.2//..', ydek='3?(bir)'))
R.append(rec('R1_FF', '.2//..', ydek='=FS>'))
R.append(rec('R1_VVFF', '.2//..', yad='FF', ydek='=FS>'))
for tail in ['FF', 'FE', 'FG', 'FI', 'FJ', 'FN', 'VVFF', 'VVFE', 'VVFG', 'VVFI', 'FFT?', 'VVFFT?', 'FFTB']:
    for pre in ('R1_', 'R2_'):
        R.append(rec(pre + 'XX' + tail, '.2//..', ydek='1?(bir)'))

# ---------------------------------------------------------------- modules
HDR_W = """# Module templates: the English order of a run of clauses. The key is "W" +
# the clause codes (rules-verb-templates.txt) in Turkish order; the longest
# run of clauses with an entry becomes one module.
# Fields: key;EK;KOD;ING;YAD;YED;DING;YING;YYING;YDEK
#  EK    "..<>..": a module entry; "..<>.$": one that is used only where its
#        last clause ends the sentence
#        A key ending in "HV" is tried first when the last clause is var/yok
#        (have, there is/is not): the possession modules (Tom has a car)
#  ING   the template: "*n" the English of clause n, "@Pn" the verb phrase of
#        clause n (auxiliary, negation, tense and person agreement), "@A=n"
#        the subject pronoun of clause n's person ending (dropped subject),
#        "@Yn" am/is/are (with not after değil) of clause n, "@Fn" the
#        copula of clause n's ending (am/is/are/was/were) and its English, "@Snm" gives
#        clause m the person of clause n, "@$D" writes the entry's DING
#        The template starts with "$(Z*)1$(Z*)2...": the same key is also
#        the sentence plan when a sentence falls into several modules whose
#        codes spell the key, and then it writes the modules in order.
#  YED   fixed words written by "@$." (to before an infinitive)
#  DING  fixed words written by "@$D": the copula after a noun subject
# A sentence-initial pronoun is written twice, "*1 @A=n ... @A=n *1": the
# post-edit (rules-postedit.txt) keeps the front copy when the verb's person
# fits it as a subject and the back copy (its object form) otherwise.
# Subjects come first, then the verb phrase, then objects, then
# prepositional phrases and adverbs; a verb without a tense ending
# (imperative, var/yok) stands first.
"""
W = {}
OBJ = ['FE', 'FF', 'EE']
ADV = ['FG', 'FI', 'FJ', 'FN', 'FZ', 'DD', 'VV', 'FQ']
COMP = OBJ + ADV

def order(comps, base):
    # a postposition phrase goes after the other adverbials (I feel good
    # about him, I came here for you)
    objs = [i for i, c in enumerate(comps) if c in OBJ]
    advs = [i for i, c in enumerate(comps) if c not in OBJ and c != 'FQ']
    pps = [i for i, c in enumerate(comps) if c == 'FQ']
    return ' '.join('*%d' % (base + i) for i in objs + advs + pps)

def ref(i, code):
    # a sentence-initial noun read as an object loses its "the"
    return '@F%dt' % i if code == 'FO' else '*%d' % i

def order2(codes, base):
    objs = [i for i, c in enumerate(codes) if c in OBJ + ['FO']]
    advs = [i for i, c in enumerate(codes) if c not in OBJ + ['FO']]
    return ' '.join(ref(base + i, codes[i]) for i in objs + advs)

for subj in ['', 'EE', 'FF', 'FO']:
    for n in range(0, 3):
        for comps in itertools.product(COMP, repeat=n):
            comps = list(comps)
            for verb in ['PP', 'P0']:
                codes = ([subj] if subj else []) + comps + [verb]
                key = 'W' + ''.join(codes)
                vpos = len(codes)
                if verb == 'P0':
                    # imperative, var/yok: the verb first, every noun after it
                    t = '*%d ' % vpos + order2(codes[:-1], 1)
                elif subj == 'EE':
                    # The pronoun is written before and after the verb phrase
                    # with the verb's own person between: the post-edit keeps
                    # the copy that suits a subject or an object pronoun.
                    t = '@z%d *1 @A=%d @P%d ' % (vpos, vpos, vpos) + order(comps, 2) + ' @A=%d *1' % vpos
                elif subj == 'FF':
                    # a name: "@z" writes is first in a progressive question
                    t = '@z%d *1 @P%d ' % (vpos, vpos) + order(comps, 2)
                elif subj == 'FO' and any(c in OBJ for c in comps):
                    t = '@z%d *1 @P%d ' % (vpos, vpos) + order(comps, 2)
                elif subj == 'FO':
                    # a bare noun before a verb without another object is
                    # mostly the object of a dropped subject (su içtim)
                    t = '@z%d @A=%d @P%d ' % (vpos, vpos, vpos) + order2(codes[:-1], 1)
                else:
                    if comps and comps[0] in ('FF', 'EE'):
                        continue  # handled as a subject above
                    # "@z" writes am/is/are first in a progressive question;
                    # the post-edit then drops the second be
                    t = '@z%d @A=%d @P%d ' % (vpos, vpos, vpos) + order(comps, 1)
                W[key] = rec(key, '..<>..', t.strip(),
                             ydek='clauses: ' + ' '.join(codes))
# nominal predicates
# a genitive owner + possessed noun + var/yok: Tom'un (bir) arabası var ->
# Tom has a car (the have form carries the person and the negation of yok)
# ("HV": the code the generator gives var/yok in a module key, tried first)
for thing in ('FF', 'FO', 'FE'):  # FE: bir planı read as an object
    key = 'WFk' + thing + 'HV'
    W[key] = rec(key, '..<>..', '*1 @H3 %s' % ref(2, thing), ydek='owner + possessed noun + var/yok')
    # the same asked with mi: does/did before the owner (Tom'un arabası var mı);
    # the owned thing is indefinite
    W[key + '?'] = rec(key + '?', '..<>..', '@h3 *1 @H3 @F2t',
                       ydek='owner + possessed noun + var/yok + question particle')
# a possessive pronoun as the owner: onun çocuğu yok -> he doesn't have a
# child (the generator gives have the owner's person)
for owner in ('EE', 'Ee'):
    for thing in ('FF', 'FO', 'FE'):
        key = 'W' + owner + thing + 'HV'
        W[key] = rec(key, '..<>..', '@A>1 @H3 *2', ydek='possessive pronoun + possessed noun + var/yok')
    # asked with mi: do/does before the owner (senin kalemin var mı: do
    # you have a pen)
    for thing in ('FF', 'FO', 'FE', 'FK'):
        key = 'W' + owner + thing + 'HV?'
        W[key] = rec(key, '..<>..', '@h3 @A>1 @H3 *2', ydek='possessive pronoun + possessed noun + var/yok + mi')
# a genitive owner + possessed noun + verb: the owner's noun, as the object
# (Tom'un fikrini beğendim: I liked Tom's idea) or as the subject (Tom'un
# karısı aradı: Tom's wife called)
W['WFkFEPP'] = rec('WFkFEPP', '..<>..', '@A=3 @P3 *1 @$D *2', ding="'s", ydek="owner's noun as the object")
for thing in ('FF', 'FO'):
    W['WFk' + thing + 'PP'] = rec('WFk' + thing + 'PP', '..<>..', '*1 @$D *2 @P3', ding="'s",
                                  ydek="owner's noun as the subject")
W['WHN'] = rec('WHN', '..<>..', '@z1 @A=1 @P1', ydek='need (construction verb)')
W['WFFHN'] = rec('WFFHN', '..<>..', '*1 @P2', ydek='noun + need')
W['WEEFFVT'] = rec('WEEFFVT', '..<>..', '*1 *2 @F3', ydek='this/my + noun + predicate')
W['WEEFFVV'] = rec('WEEFFVV', '..<>..', '*1 *2 @$D *3', ding='is', ydek='this/my + noun + adjective')
# a genitive pronoun + its possessed noun + a noun or name, no verb:
# benim adım Tom -> my name is Tom
# a subject, an ablative and daha + adjective: Tom benden daha uzun ->
# Tom is taller than me (the generator keys these "VC")
for other in ('EE', 'FF'):
    W['WFF' + other + 'VC'] = rec('WFF' + other + 'VC', '..<>..', '*1 @$D *3 @$. *2', ding='is', yed='than',
                                  ydek='subject + ablative + comparative adjective')
W['WEeFFFF'] = rec('WEeFFFF', '..<>..', '*1 *2 @$D *3', ding='is', ydek='my + noun + noun or name, no verb')
W['WFFFFPPPP'] = rec('WFFFFPPPP', '..<>..', '*1 @P4 @$D *3 *2', ding='to', ydek='subject + object + infinitive + verb')
W['WEEFFPPPP'] = rec('WEEFFPPPP', '..<>..', '*1 @A=4 @P4 @$. *3 *2 @A=4 *1', yed='to', ydek='pronoun + object + infinitive + verb')
W['WVVPPPP'] = rec('WVVPPPP', '..<>..', '@A=3 @P3 @$D *2 *1', ding='to', ydek='want to be happy')
W['WFOPPPP'] = rec('WFOPPPP', '..<>..', '@A=3 @P3 @$D *2 @F1t', ding='to', ydek='object + infinitive + verb')
W['WPPPP'] = rec('WPPPP', '..<>..', '@A=2 @P2 @$D *1', ding='to', ydek='infinitive + verb: want to go')
W['WFFPPPP'] = rec('WFFPPPP', '..<>..', '*1 @P3 @$D *2', ding='to', ydek='subject + infinitive + verb')
W['WEEPPPP'] = rec('WEEPPPP', '..<>..', '*1 @A=3 @P3 @$. *2 @A=3 *1', yed='to', ydek='pronoun + infinitive + verb')
W['WFEPPPP'] = rec('WFEPPPP', '..<>..', '@A=3 @P3 @$D *2 *1', ding='to', ydek='object + infinitive + verb')
W['WEEFEPPPP'] = rec('WEEFEPPPP', '..<>..', '*1 @A=4 @P4 @$. *3 *2 @A=4 *1', yed='to', ydek='pronoun + object + infinitive + verb')
W['WVV'] = rec('WVV', '..<>..', '@$D *1', ding='it is', ydek='adjective alone')
for a, b in [('EE', 'FQ'), ('FF', 'FQ'), ('EE', 'FI'), ('FF', 'FI'), ('EE', 'FZ'), ('EE', 'FN'), ('FF', 'FF'), ('FF', 'DD'), ('EE', 'DD'), ('FF', 'FN'), ('FF', 'FZ')]:
    W['W' + a + b] = rec('W' + a + b, '..<>..', '*1 @$D *2', ding='is', ydek='subject + place or noun, no verb')
W['WEEFF'] = rec('WEEFF', '..<>..', '@S12 *1 @Y2 *2', ydek='pronoun + noun, no verb')
W['WEEEEFF'] = rec('WEEEEFF', '..<>..', '*1 @$D *2 *3', ding='is', ydek='this + my + noun')
W['WFFEEFF'] = rec('WFFEEFF', '..<>..', '*1 @$D *2 *3', ding='is', ydek='name + my + noun')
W['WEEEE'] = rec('WEEEE', '..<>..', '*1 @$D *2', ding='is', ydek='this + mine')
# a possessive pronoun as the predicate of a noun or pronoun subject (bu
# masa benim: this desk is mine; sen benimsin: you're mine); EP is the
# possessive with a copula ending. The generation writes a sentence-final
# my/your/our/their as mine/yours/ours/theirs. EK "..<>.$": only where the
# possessive ends the sentence (Tom senin çocuğun mu is not "Tom is yours").
for subj in ('EE', 'FF'):
    for pred in ('EE', 'EP'):
        W.setdefault('W' + subj + pred, rec('W' + subj + pred, '..<>.$', '*1 @$D *2', ding='is',
                                            ydek='subject + possessive pronoun'))
# kim (who) as the subject: who + verb + the other clauses as objects and
# adverbs, whether they stand before or after kim in Turkish
for n in range(1, 3):
    for comps in itertools.product(COMP, repeat=n):
        comps = list(comps)
        k = 'WQC' + ''.join(comps) + 'PP'
        W.setdefault(k, rec(k, '..<>..', '*1 @P%d ' % (n + 2) + order(comps, 2), ydek='who + objects + verb'))
        k = 'W' + ''.join(comps) + 'QCPP'
        W.setdefault(k, rec(k, '..<>..', '*%d @P%d ' % (n + 1, n + 2) + order(comps, 1),
                            ydek='objects + who + verb'))
W['WQIPP'] = rec('WQIPP', '..<>..', '*1 @D2 @A=2 *2', ydek='what + verb')
W['WQCPP'] = rec('WQCPP', '..<>..', '*1 @P2', ydek='who + verb')
W['WEEQCPP'] = rec('WEEQCPP', '..<>..', '*2 @P3 *1', ydek='object + who + verb')
W['WFFQCPP'] = rec('WFFQCPP', '..<>..', '*2 @P3 *1', ydek='object + who + verb')
W['WFFQIPP'] = rec('WFFQIPP', '..<>..', '*2 @D3 *1 *3', ydek='subject + what + verb')
W['WEEQIPP'] = rec('WEEQIPP', '..<>..', '*2 @D3 *1 *3', ydek='subject + what + verb')
W['WEEQI'] = rec('WEEQI', '..<>..', '*2 @$D *1', ding='is', ydek='this + what')
W['WFFQI'] = rec('WFFQI', '..<>..', '*2 @$D *1', ding='is', ydek='noun + what')
W['WEEQC'] = rec('WEEQC', '..<>..', '*2 @$D *1', ding='is', ydek='this + who')
W['WFFQC'] = rec('WFFQC', '..<>..', '*2 @$D *1', ding='is', ydek='noun + who')
W['WVB'] = rec('WVB', '..<>..', '@A=1 @Y1 *1', ydek='predicate + değil, dropped subject')
W['WEEVB'] = rec('WEEVB', '..<>..', '@S12 *1 @Y2 *2', ydek='pronoun subject + predicate + değil')
# "@Bn" writes am/is/are only for a question particle (its code holds a
# tense); "@Fn" writes the copula of a statement ending and the predicate
W['WVT'] = rec('WVT', '..<>..', '@B1 @A=1 @F1', ydek='predicate, dropped subject')
W['WEEVT'] = rec('WEEVT', '..<>..', '@S12 @B2 *1 @F2', ydek='pronoun subject + predicate')
W['WFFVT'] = rec('WFFVT', '..<>..', '@B2 *1 @F2', ydek='noun subject + predicate')
W['WFFVB'] = rec('WFFVB', '..<>..', '*1 @Y2 *2', ydek='noun subject + değil')
W['WEEVV'] = rec('WEEVV', '..<>..', '*1 @$D *2', ding='is', ydek='pronoun + bare adjective')
W['WFFVV'] = rec('WFFVV', '..<>..', '*1 @$D *2', ding='is', ydek='noun + bare adjective')
for adv in ['FI', 'FG', 'FJ', 'DD', 'FQ']:
    W['WFF%sVT' % adv] = rec('WFF%sVT' % adv, '..<>..', '@B3 *1 @F3 *2', ydek='noun subject + place + predicate')
    W['WEE%sVT' % adv] = rec('WEE%sVT' % adv, '..<>..', '@S13 @B3 *1 @F3 *2', ydek='pronoun subject + place + predicate')
    W['W%sVT' % adv] = rec('W%sVT' % adv, '..<>..', '@B2 @A=2 @F2 *1', ydek='place + predicate')

# a postposition phrase with a predicate adjective: zor değil -> it isn't
# hard for Tom, bu senin için iyi -> this is good for you
W['WFQVB'] = rec('WFQVB', '..<>..', '@A=2 @Y2 *2 *1', ydek='postposition phrase + predicate + değil')
W['WFQVV'] = rec('WFQVV', '..<>..', '@$D *2 *1', ding='it is', ydek='postposition phrase + bare adjective')
W['WVVFQ'] = rec('WVVFQ', '..<>..', '@$D *1 *2', ding='it is', ydek='bare adjective + postposition phrase')
for subj in ('EE', 'FF'):
    W['W%sFQVV' % subj] = rec('W%sFQVV' % subj, '..<>..', '*1 @$D *3 *2', ding='is',
                              ydek='subject + postposition phrase + bare adjective')
    W['W%sFQVB' % subj] = rec('W%sFQVB' % subj, '..<>..', '@S13 *1 @Y3 *3 *2',
                              ydek='subject + postposition phrase + predicate + değil')

# An interjection before a clause (lütfen, hadi, evet: code YY, written Yy
# first in a sentence) stays first with a comma: the module of the clause
# after it with every clause number moved up by one. A pronoun after it has
# no sentence-initial mark for the post-edit to read, so it is an object
# (lütfen bana söyle: please tell me).
def shifted(t):
    out = []
    for tok in t.split(' '):
        if tok[:1] == '*' and tok[1:2].isdigit():
            tok = '*' + str(int(tok[1]) + 1) + tok[2:]
        elif tok[:1] == '@' and tok[1:2] != '$':
            tok = tok[:2] + ''.join(str(int(ch) + 1) if ch.isdigit() else ch for ch in tok[2:])
        out.append(tok)
    return ' '.join(out)
for k in list(W):
    codes = [k[i:i + 2] for i in range(1, len(k), 2)]
    if not codes or codes[0] in ('EE', 'Yy', 'YY') or codes[-1] not in ('PP', 'P0', 'VT', 'VB') or len(codes) > 3:
        continue
    W['WYy' + k[1:]] = rec('WYy' + k[1:], '..<>..', '*1 @, ' + shifted(W[k].split(';')[3]),
                           ding=W[k].split(';')[6], yed=W[k].split(';')[5], ydek='interjection + ' + W[k].split(';')[9])
for n in range(0, 2):
    for comps in itertools.product(COMP, repeat=n):
        for verb in ('PP', 'P0'):
            codes = ['EE'] + list(comps) + [verb]
            v = len(codes) + 1
            if verb == 'P0':
                t = '*1 @, *%d ' % v + order(codes[:-1], 2)
            else:
                t = '*1 @, @z%d @A=%d @P%d ' % (v, v, v) + order(codes[:-1], 2)
            key = 'WYy' + ''.join(codes)
            W[key] = rec(key, '..<>..', t.strip(), ydek='interjection + pronoun object + verb')

PLAN = ''.join('$(Z*)%d' % n for n in range(1, 5))
def W_fix(lines):
    out = []
    for l in lines:
        f = l.split(';')
        f[3] = PLAN + ' ' + f[3]
        out.append(';'.join(f))
    return out

for k in list(W):
    if k.startswith('WFF'):
        f = W[k].split(';')
        f[0] = 'WFO' + k[3:]
        W.setdefault(f[0], ';'.join(f))

def write(name, hdr, lines):
    with open(OUT + '/' + name, 'w', encoding='utf-8') as f:
        f.write(hdr)
        for l in sorted(set(lines)):
            f.write(l + '\n')

write('rules-verb-templates.txt', HDR_V, V)
write('rules-clauses.txt', HDR_R, R)
write('rules-modules.txt', HDR_W, W_fix(list(W.values())))

# ---------------------------------------------------------------- post-edit
HDR_P = """# Post-edit idioms: English word sequences replaced in the finished English
# of a sentence. The key is the words joined by ">>" (a single word is
# written "word>>"); a word that began the Turkish sentence carries a "*"
# mark and a capital ("*He"), so such words have their own keys.
# Fields: key;EK;KOD;ING;YAD;YED;DING;YING;YYING;YDEK
#  EK    "..??..": an idiom entry;  ING the replacement text
# Sections: progressive questions (the module writes "are you are coming",
# the second be goes); are/were after a plural noun subject; irregular plurals (foots -> feet); the comma word n9 and a
# question particle "?" left inside the sentence are dropped; contractions of a pronoun with am/is/are/will and of an
# auxiliary with not (everyday English writes them contracted); the article
# "a" before a word that begins with a vowel sound; English spelling of the
# -ing and third-person forms that the plain "+ing"/"+s" rule gets wrong,
# for the English verbs of lexicon-verbs.txt (dropped silent e: coming,
# doubled final consonant: running, ie -> ying: lying, multi-word verbs:
# getting_hungry, gets_hungry, has).
"""
P = {}
def pe(words, repl, note):
    key = '>>'.join(words) + ('>>' if len(words) == 1 else '')
    if ';' in key or len(key) > 50:
        return
    P.setdefault(key, rec(key, '..??..', repl, ydek=note))

def variants(w):
    out = [(w, w)]
    cap = w[0].upper() + w[1:]
    out.append(('*' + cap, '*' + cap))
    out.append((cap, cap))
    return out

for base, be in [('I', "'m"), ('you', "'re"), ('we', "'re"), ('they', "'re"),
                 ('he', "'s"), ('she', "'s"), ('it', "'s"), ('that', "'s"),
                 ('there', "'s"), ('what', "'s"), ('where', "'s"), ('who', "'s")]:
    verb = {"'m": 'am', "'re": 'are', "'s": 'is'}[be]
    for k, shown in variants(base) if base != 'I' else [('I', 'I'), ('*I', '*I')]:
        pe([k, verb], shown + be, 'contraction')
        pe([k, 'will', 'not'], shown + " won't", 'contraction')
        pe([k, 'will'], shown + "'ll", 'contraction')
# had better after a pronoun (gitsek iyi olur: we'd better go)
for base in ('I', 'you', 'we', 'they', 'he', 'she', 'it'):
    for k, shown in variants(base) if base != 'I' else [('I', 'I'), ('*I', '*I')]:
        pe([k, 'had', 'better'], shown + "'d better", 'contraction')
    if base not in ('I', 'it'):  # a pronoun written out and its copy: Biz gitsek iyi olur
        cap = '*' + base[0].upper() + base[1:]
        pe([cap, base, 'had', 'better'], cap + "'d better", 'contraction')
pe(['*I', 'I', 'had', 'better'], "*I'd better", 'contraction')
pe(['it*', 'is'], "it's", 'contraction')
pe(['it*', 'will'], "it'll", 'contraction')
pe(['it*', 'will', 'not'], "it won't", 'contraction')
for aux, neg in [('do', "don't"), ('does', "doesn't"), ('did', "didn't"), ('is', "isn't"),
                 ('are', "aren't"), ('was', "wasn't"), ('were', "weren't"), ('will', "won't"),
                 ('can', "can't"), ('could', "couldn't"), ('would', "wouldn't"),
                 ('should', "shouldn't"), ('must', "mustn't"), ('have', "haven't"),
                 ('has', "hasn't"), ('had', "hadn't")]:
    pe([aux, 'not'], neg, 'contraction')
    pe(['*' + aux.capitalize(), 'not'], '*' + neg.capitalize(), 'contraction')
pe(['cannot'], "can't", 'contraction')
# Bu as the subject of a predicate with bir or with a degree word speaks of
# a thing or a situation just named: English says "it" (Bu bir hata: It's a
# mistake; Bu çok ağır: It's too heavy); "this is" stays before a bare
# adjective (Bu zor: This is hard).
for nxt in ('a', 'an', 'very', 'too', 'so', 'quite', 'really', 'pretty'):
    pe(['*This', 'is', nxt], "*It's " + nxt, 'bu as it')
    pe(['*This', 'was', nxt], '*It was ' + nxt, 'bu as it')
# hepimiz/hepiniz as the subject: "all" follows the copula (we're all
# tired, you were all wrong) but goes before any other verb (we all know)
for pron, contr in (('we', "we're"), ('you', "you're")):
    pe([pron, 'all', 'are'], contr + ' all', 'all after the copula')
    pe([pron, 'all', 'were'], pron + ' were all', 'all after the copula')
# a genitive pronoun before its noun with no verb (benim hayatım burada)
# is given the copula of its own person by the pronoun + noun module: a
# possessive is never followed by be, so the be goes (my life here)
for det in ('my', 'your', 'our', 'their'):
    for be in ('am', 'are', 'is'):
        pe([det, be], det, 'possessive without a copula')
        pe(['*' + det.capitalize(), be], '*' + det.capitalize(), 'possessive without a copula')
# an optative whose verb entry already says "let's" (gidelim: Let's go)
# after the module's own "let's"
pe(["let's", "Let's"], "let's", 'optative written twice')
pe(["Let's", "Let's"], "Let's", 'optative written twice')
pe(['there_is_not'], "there isn't", 'contraction')
pe(['*There_is_not'], "*There isn't", 'contraction')
pe(['there_was_not'], "there wasn't", 'contraction')
pe(['*There_was_not'], "*There wasn't", 'contraction')

import os
def entries(name):
    for line in open(os.path.join(OUT, name), encoding='utf-8'):
        if line.startswith('#') or not line.strip():
            continue
        yield line.rstrip('\n').split(';')

def vowel_sound(w):
    w = w.lower()
    if w.startswith(('hour', 'honest', 'honor', 'honour', 'heir')):
        return True
    if w.startswith(('uni', 'use', 'usu', 'uti', 'eu', 'one', 'once')):
        return False
    return w[:1] in ('a', 'e', 'i', 'o') or w.startswith(('un', 'um', 'ug', 'up'))

# A sentence that begins with a pronoun is written "*Pronoun <person> verb
# ... *Pronoun": a subject keeps one plain copy in front, an object form
# (me, him, them ...) moves behind the verb.
STATIVE = ['want', 'like', 'love', 'hate', 'know', 'need', 'understand', 'believe', 'remember',
            'prefer', 'mean', 'own', 'belong', 'seem', 'recognize', 'forget', 'hope', 'wish', 'agree',
            'think', 'trust', 'miss', 'doubt', 'deserve', 'owe', 'contain', 'suppose', 'realize', 'care']
CONTR = {'am': "'m", 'are': "'re", 'is': "'s"}
MAIN = {'I', 'you', 'he', 'she', 'it', 'we', 'they', 'me', 'him', 'her', 'us', 'them', 'this', 'that'}
GENERIC = {'I': 'am', 'you': 'are', 'we': 'are', 'they': 'are', 'it*': 'is'}
def be_of(code):
    p = code[:1]
    if p == 'A':
        return 'am'
    if p == 'C' and code[1:2] != 'S':
        return 'is'
    return 'are'
def simple(v, be):
    return third(v) if be == 'is' else v
PLETTER = {'I': 'A', 'you': 'B', 'it*': 'C', 'we': 'D', 'they': 'E'}
POSSESSIVE_WORDS = ('my', 'your', 'his', 'her', 'our', 'their')


def pron_rules():
    # A pronoun of more than one English word (benimle: with_me) reaches the
    # post-edit as separate words ("*With me"): its keys are split the same
    # way.
    def ppe(words, repl, note):
        split = []
        for w in words:
            split += w.split('_') if w.startswith('*') and '_' in w else [w]
        pe(split, repl.replace('_', ' '), note)
    rows = [f for f in entries('pronouns-particles.txt')
            if f[1][2:4] == 'EE' and re.fullmatch(r"[a-zI][a-z_]*", f[3])]
    # everyone, something ... (no code): third-person subjects
    for f in entries('function-words.txt'):
        if f[1][2:4] == 'EE' and re.fullmatch(r"[a-z][a-z_]*", f[3]) and f[3] != 'own':
            f = list(f)
            f[7] = 'C000AO0'
            rows.append(f)
    def reflexive(eng):
        return eng.endswith(('self', 'selves'))
    # A reflexive (kendimi seviyorum) is the object of the verb's own person:
    # I love myself; kendini with a third-person verb is himself.
    def own_reflexive(eng, person):
        if person == 'you' and eng.endswith('selves'):
            return 'yourselves'
        return {'I': 'myself', 'you': 'yourself', 'it*': 'himself', 'we': 'ourselves', 'they': 'themselves'}[person]
    def is_subject(f):
        return (len(f[7]) >= 3 and f[7][2] == '0' and f[3] not in ('me', 'us', 'him', 'her', 'them')
                and not reflexive(f[3]))
    # persons of the subject forms that share one English word
    subj_persons, obj_word = {}, {}
    for f in rows:
        star = '*' + f[3][0].upper() + f[3][1:]
        if is_subject(f):
            ps = subj_persons.setdefault(star, set())
            ps.add(f[7][:1])
            if f[7][:1] == 'E' or f[7][1:2] == 'S':
                ps.add('C')  # onlar geliyor: a plural subject with a singular verb
        else:
            obj_word.setdefault(star, f[3])
    done = set()
    for f in rows:
        eng, code = f[3], f[7]
        star = '*' + eng[0].upper() + eng[1:]
        if star in done:
            continue
        done.add(star)
        for person, pbe in GENERIC.items():
            # the verb's person decides: the same person as a subject form of
            # this English word makes it the subject, any other its object
            subject = PLETTER[person] in subj_persons.get(star, set())
            if subject:
                sf = next(x for x in rows if is_subject(x) and '*' + x[3][0].upper() + x[3][1:] == star)
                r, rbe = sf[3], be_of(sf[7])
            else:
                r, rbe = person, pbe
            shown = r if r != 'it*' else 'it'
            note = 'pronoun subject' if subject else 'pronoun object'
            for v in (STATIVE if eng in MAIN or reflexive(eng) else []):
                ppe([star, person, pbe, engine_ing(v)], shown + ' ' + simple(v, rbe), note)
                ppe([star, person, pbe, 'not', engine_ing(v)],
                   shown + (" doesn't " if rbe == 'is' else " don't ") + v, note)
            # "this is" has no contraction ("this'll" and "this won't" do)
            if shown in ('I', 'you', 'we', 'they', 'he', 'she', 'it', 'that', 'there', 'who', 'what'):
                ppe([star, person, pbe], shown + CONTR[rbe], note)
            else:
                ppe([star, person, pbe], shown + ' ' + rbe, note)
            if shown in ('I', 'you', 'we', 'they', 'he', 'she', 'it', 'that', 'this', 'there', 'who', 'what'):
                ppe([star, person, 'will', 'not'], shown + " won't", note)
                ppe([star, person, 'will'], shown + "'ll", note)
            ppe([star, person], shown, note)
            # progressive question: "are *You you are coming" -> "are you coming"
            ppe([pbe, star, person, pbe], pbe + ' ' + shown, note + ', question')
            if eng in MAIN:
                for v in STATIVE:
                    do = 'does' if pbe == 'is' else 'do'
                    ppe([pbe, star, person, pbe, engine_ing(v)], do + ' ' + shown + ' ' + v, note + ', question')
            # the copy behind the verb phrase, after the person word the
            # module template writes before it: dropped for a subject, kept
            # (as the object form) otherwise
            # a possessive (benim bir kedim var) has no object form: its
            # owner is the verb's person already
            if reflexive(eng):
                ppe([person, star], own_reflexive(eng, person), 'reflexive object, copy')
            ppe([person, star], '' if subject or eng in POSSESSIVE_WORDS else obj_word.get(star, eng),
               note + ', copy')
        if star not in subj_persons:
            ppe([star], eng, 'object pronoun that began the sentence')
        else:
            sf = next(x for x in rows if is_subject(x) and '*' + x[3][0].upper() + x[3][1:] == star)
            for be in ('am', 'is', 'are'):
                ppe([star, be], (sf[3]) + (CONTR[be_of(sf[7])] if sf[3] in ('I', 'you', 'we', 'they', 'he', 'she', 'it', 'that') else ' ' + be_of(sf[7])),
                   'pronoun subject agreement')

seen = set()
for name in ('lexicon-nouns.txt', 'lexicon-adjectives.txt'):
    for f in entries(name):
        eng = f[3]
        if not eng or not re.fullmatch(r"[a-z][a-z_'-]*", eng) or eng in seen:
            continue
        seen.add(eng)
        if vowel_sound(eng):
            pe(['a', eng], 'an ' + eng, 'article before a vowel')
            pe(['*A', eng], '*An ' + eng, 'article before a vowel')

VOW = 'aeiou'
DOUBLE2 = {'begin', 'forget', 'admit', 'commit', 'occur', 'prefer', 'refer', 'permit',
           'regret', 'upset', 'control', 'submit', 'omit', 'forbid', 'equip', 'transfer', 'upset'}
def syllables(w):
    return len(re.findall(r'[aeiouy]+', w))
def ing(v):
    if v in ('be', 'see', 'flee', 'agree', 'free', 'dye', 'eye', 'hoe', 'toe', 'shoe', 'canoe'):
        return v + 'ing'
    if v.endswith('ie'):
        return v[:-2] + 'ying'
    if v.endswith('e') and not v.endswith(('ee', 'ye', 'oe')) and len(v) > 2:
        return v[:-1] + 'ing'
    if (len(v) >= 3 and v[-1] not in VOW + 'wxy' and v[-2] in VOW and v[-3] not in VOW
            and (syllables(v) == 1 or v in DOUBLE2)):
        return v + v[-1] + 'ing'
    return v + 'ing'
def third(v):
    if v == 'have':
        return 'has'
    if v == 'be':
        return 'is'
    if v.endswith('y') and len(v) > 1 and v[-2] not in VOW:
        return v[:-1] + 'ies'
    if v.endswith(('s', 'x', 'z', 'ch', 'sh', 'o')):
        return v + 'es'
    return v + 's'
PAST = {'know': 'knew', 'understand': 'understood', 'mean': 'meant', 'forget': 'forgot', 'prefer': 'preferred',
        'think': 'thought'}
def past_of(v):
    if v in PAST:
        return PAST[v]
    return v + ('d' if v.endswith('e') else 'ed')
def engine_ing(t):
    # The engine's own -ing: after the first word, a silent final "e" dropped
    # (come -> coming; see -> seeing, be -> being keep it).
    sp = t.find(' ')
    end = len(t) if sp < 0 else sp
    head = t[:end]
    if len(head) >= 3 and head[-1] == 'e' and head[-2] not in 'aeiou' and head[-2] != 'y':
        head = head[:-1]
    return head + 'ing' + t[end:]
def engine_third(t):
    head = t.split(' ')[0]
    tail = t[len(head):]
    if head.endswith('y') and len(head) > 1 and head[-2] not in VOW:
        head = head[:-1] + 'ies'
    elif head.endswith(('h', 'o', 's', 'x')):
        head += 'es'
    else:
        head += 's'
    return head + tail
seen = set()
for f in entries('lexicon-verbs.txt'):
    eng = f[3]
    if not eng or not re.fullmatch(r"[a-z][a-z_'-]*", eng) or eng in seen:
        continue
    seen.add(eng)
    head, _, rest = eng.partition('_')
    good_ing = ing(head) + ('_' + rest if rest else '')
    good_3 = third(head) + ('_' + rest if rest else '')
    for have, good in ((engine_ing(eng), good_ing), (engine_third(eng), good_3)):
        if have != good:
            pe([have], good, 'verb form spelling')
            pe(['*' + have[0].upper() + have[1:]], '*' + good[0].upper() + good[1:], 'verb form spelling')

for v in STATIVE:
    vi = engine_ing(v)
    for subj, be, form in [('I', 'am', v), ('you', 'are', v), ('we', 'are', v), ('they', 'are', v),
                           ('he', 'is', third(v)), ('she', 'is', third(v)), ('it', 'is', third(v)),
                           ('it*', 'is', third(v)), ('that', 'is', third(v))]:
        neg = {'am': "don't", 'are': "don't", 'is': "doesn't"}[be]
        for k, shown in ([(subj, subj)] + ([('*' + subj.capitalize(), '*' + subj.capitalize())] if subj not in ('I', 'it*') else [])):
            pe([k, be, vi], shown + ' ' + form, 'simple present of a state verb')
            pe([k, be, 'not', vi], shown + ' ' + neg + ' ' + v, 'simple present of a state verb')
    for was in ('was', 'were'):
        pe([was, vi], past_of(v), 'simple past of a state verb')
        pe([was, 'not', vi], "didn't " + v, 'simple past of a state verb')
    pe(['is', vi], third(v), 'simple present of a state verb')
    pe(['are', vi], v, 'simple present of a state verb')
    pe(['am', vi], v, 'simple present of a state verb')

# Verbs whose English is "be" + an adjective (kork- be afraid, utan- be
# ashamed, üşü- be cold): the plain verb forms give "did not be afraid",
# "I be afraid", "being afraid"; English uses the forms of be itself.
# Passives (be killed) keep the progressive (is being killed).
BE_STATE = {'afraid': 'of', 'ashamed': 'of', 'jealous': 'of', 'glad': '', 'quiet': '', 'thirsty': '',
            'wrong': '', 'cold': '', 'careful': '', 'late': '', 'full': '', 'interested': 'in',
            'surprised': '', 'stunned': '', 'hungry': '', 'tired': '', 'sure': ''}
SUBJ_BE = {'I': ('am', 'was'), 'you': ('are', 'were'), 'we': ('are', 'were'), 'they': ('are', 'were'),
           'he': ('is', 'was'), 'she': ('is', 'was'), 'it': ('is', 'was')}
be_verbs = sorted({f[3] for f in list(entries('lexicon-verbs.txt')) + list(entries('lexicon-compound-verbs.txt'))
                   if f[3].startswith('be ') or f[3].startswith('be_')})
for v in be_verbs:
    adj = v[3:].replace('_', ' ')
    if adj not in BE_STATE:
        continue
    for subj, (now, past) in SUBJ_BE.items():
        for k in ([subj] + ([subj.capitalize(), '*' + subj.capitalize()] if subj != 'I' else ['*I'])):
            pe([k, 'be', adj], k + ' ' + now + ' ' + adj, 'be + adjective verb')
            if subj != 'you':  # "you do not be" is also the imperative (don't be afraid)
                pe([k, 'do', 'not', 'be', adj], k + ' ' + now + ' not ' + adj, 'be + adjective verb')
            pe([k, 'does', 'not', 'be', adj], k + ' ' + now + ' not ' + adj, 'be + adjective verb')
            pe([k, 'did', 'not', 'be', adj], k + ' ' + past + ' not ' + adj, 'be + adjective verb')
    pe(['did', 'not', 'be', adj], 'was not ' + adj, 'be + adjective verb')
    pe(['does', 'not', 'be', adj], 'is not ' + adj, 'be + adjective verb')
    pe(['being', adj], adj, 'be + adjective verb')
    for do, be in (('do', 'are'), ('does', 'is'), ('did', 'were')):
        for subj in ('you', 'we', 'they', 'he', 'she', 'it'):
            b = be if do != 'did' or subj in ('you', 'we', 'they') else 'was'
            if do == 'does' and subj in ('you', 'we', 'they'):
                continue
            # the sentence-initial word carries "*" and a capital: the
            # auxiliary, or the subject when a pronoun began the Turkish
            for d, dshown in ((do, b), ('*' + do.capitalize(), '*' + b.capitalize()),
                              (do.capitalize(), b.capitalize())):
                for k in (subj, '*' + subj.capitalize()):
                    pe([d, k, 'be', adj], dshown + ' ' + k + ' ' + adj, 'question with a be + adjective verb')
    # A pronoun written out before the question (Sen yanıldın mı) reaches the
    # post-edit as "did *You you be wrong": the subject and its copy.
    for head, copy, shown, now, past in (('*I', 'I', 'I', 'Am', 'Was'), ('*You', 'you', 'you', 'Are', 'Were'),
                                         ('*He', 'it*', 'he', 'Is', 'Was'), ('*We', 'we', 'we', 'Are', 'Were'),
                                         ('*They', 'they', 'they', 'Are', 'Were')):
        for do, be in (('did', past), ('do', now), ('does', now)):
            pe([do, head, copy, 'be', adj], '*' + be + ' ' + shown + ' ' + adj,
               'question with a pronoun and a be + adjective verb')
    if BE_STATE[adj]:
        pe([adj, 'from'], adj + ' ' + BE_STATE[adj], 'be + adjective verb with an ablative object')
        for o in ('me', 'him', 'her', 'us', 'them'):  # you, it: the copies of a pronoun subject
            pe([adj, o], adj + ' ' + BE_STATE[adj] + ' ' + o, 'be + adjective verb with an ablative object')
# Verbs whose object is in the ablative (nefret et- hate, hoşlan- like): the
# "from" the ablative gives the noun goes; a particle already written (get
# tired of, get rid of) is not doubled.
for v in ('hate', 'like', 'enjoy', 'dislike', 'suspect'):
    for form in (v, third(v), past_of(v), engine_ing(v), ing(v)):
        pe([form, 'from'], form, 'verb with an ablative object')
pe(['of', 'from'], 'of', 'verb with an ablative object and its own particle')
# görün- (look) + an adjective is a state: "is looking tired" -> "looks tired".
adverb_words = {f[3] for f in entries('function-words.txt')}
for f in entries('lexicon-adjectives.txt'):
    adj = f[3]
    if not re.fullmatch(r"[a-z]+", adj) or adj in adverb_words or adj in ('only', 'just', 'still'):
        continue  # sadece bakıyorum: I'm only looking
    for be, shown in (('is', 'looks'), ('are', 'look'), ('am', 'look'), ('was', 'looked'), ('were', 'looked')):
        pe([be, 'looking', adj], shown + ' ' + adj, 'look + adjective')
    for be, shown in (('is', "doesn't look"), ('are', "don't look"), ('am', "don't look"),
                      ('was', "didn't look"), ('were', "didn't look")):
        pe([be, 'not', 'looking', adj], shown + ' ' + adj, 'look + adjective')
# Verbs whose object is in the dative in Turkish (yardım et- help, sor- ask,
# güven- trust, inan- believe in): the dative's "to" goes or becomes the
# English preposition; a particle already written (look at) is not doubled.
DATIVE_OBJ = {'help': ('helped', ''), 'ask': ('asked', ''), 'trust': ('trusted', ''), 'kick': ('kicked', ''),
              'call': ('called', ''), 'phone': ('phoned', ''), 'attack': ('attacked', ''),
              'answer': ('answered', ''), 'touch': ('touched', ''), 'resemble': ('resembled', ''),
              'believe': ('believed', 'in'), 'hit': ('hit', '')}
for v, (past, prep) in DATIVE_OBJ.items():
    for form in (v, third(v), past, engine_ing(v), ing(v)):
        pe([form, 'to'], form + (' ' + prep if prep else ''), 'verb with a dative object')
pe(['at', 'to'], 'at', 'verb with a dative object and its own particle')
for form in ('look', 'looks', 'looked', 'looking', '*Look'):  # bak- + dative: look at
    pe([form, 'to'], form + ' at', 'verb with a dative object')
    for o in ('me', 'him', 'her', 'us', 'them'):  # bana bak: look at me
        pe([form, o], form + ' at ' + o, 'verb with a dative object')
# believe a person (Tom'a inanıyorum: I believe Tom), believe in a thing
person_words = ['me', 'you', 'him', 'her', 'us', 'them'] + sorted(
    {'*' + f[3] for f in entries('proper-names.txt') if re.fullmatch(r"[A-Z][a-z]+", f[3])})
for form in ('believe', 'believes', 'believed', 'believing'):
    for who in person_words:
        pe([form, 'to', who], form + ' ' + who, 'believe a person')

pron_rules()
# a plural noun subject takes are/were (the Turkish verb is singular)
seen = set()
for f in entries('lexicon-nouns.txt'):
    eng, ying = f[3], f[7]
    if 'wordnet' in f[9] or not re.fullmatch(r"[a-z]+", eng) or eng in seen or ying[:1] not in ('1', '2'):
        continue
    seen.add(eng)
    pl = eng + ('s' if ying[0] == '1' else 'es')
    for k in (pl, '*' + pl.capitalize()):
        pe([k, 'is', 'not'], k + " aren't", 'plural subject')
        pe([k, 'was', 'not'], k + " weren't", 'plural subject')
        pe([k, 'is'], k + ' are', 'plural subject')
        pe([k, 'was'], k + ' were', 'plural subject')
for p, be in GENERIC.items():
    shown = 'it' if p == 'it*' else p
    neg = {'am': 'am', 'is': "isn't", 'are': "aren't"}[be]
    pe([be, p, be], be + ' ' + shown, 'progressive question')
    pe([be, 'not', p, be, 'not'], (neg + ' ' + shown) if be != 'am' else 'am I not', 'progressive question')
    for v in STATIVE:
        do = 'does' if be == 'is' else 'do'
        for vi in (engine_ing(v), '*' + engine_ing(v).capitalize()):
            pe([be, p, be, vi], do + ' ' + shown + ' ' + v, 'question with a state verb')
            pe([be, 'not', p, be, 'not', vi], do + "n't " + shown + ' ' + v, 'question with a state verb')
names = set()
for f in entries('proper-names.txt'):
    if re.fullmatch(r"[A-Z][a-z]+", f[3]):
        names.add(f[3])
for n in sorted(names):
    pe(['*' + n, "'s"], '*' + n + "'s", "owner's noun")
    pe(['*' + n, "'s", 'the'], '*' + n + "'s", "owner's noun")
    pe(['is', '*' + n, 'is'], 'is *' + n, 'progressive question after a name')
    pe(['is', 'not', '*' + n, 'is', 'not'], "isn't *" + n, 'progressive question after a name')
for k in ('they', '*They', 'we', '*We', 'you', '*You'):
    pe([k, 'was'], k + ' were', 'plural pronoun subject of a singular verb')
    pe([k, 'was', 'not'], k + " weren't", 'plural pronoun subject of a singular verb')
# A bare singular noun right after the copula is a predicate noun: it takes
# a/an (Tom is a teacher); mass nouns and words that are also adjectives in
# the lexicon are left alone.
MASS = set('''data water milk coffee tea money time food bread rice sugar salt meat fish wine beer juice soup
information news advice help work homework music art love luck fun weather snow rain air fire ice
furniture luggage traffic health peace war english french german turkish japanese spanish chinese
history science math physics nature business evidence knowledge freedom justice hair paper glass
'''.split())
adjective_words = {f[3] for f in entries('lexicon-adjectives.txt')}
for other in ('lexicon-verbs.txt', 'function-words.txt', 'pronouns-particles.txt'):
    adjective_words |= {f[3] for f in entries(other)}
seen = set()
for f in entries('lexicon-nouns.txt'):
    eng = f[3]
    if (f[1][2:4] != 'FF' or not re.fullmatch(r"[a-z]+", eng) or eng in seen or eng in MASS
            or eng in adjective_words or eng.endswith(('ing', 'ed', 'ness'))):
        continue
    seen.add(eng)
    art = 'an' if vowel_sound(eng) else 'a'
    for be in ('is', 'was', "I'm", "you're", "he's", "she's", "it's", "that's", 'not', "isn't", "wasn't", 'has'):
        pe([be, eng], be + ' ' + art + ' ' + eng, 'predicate noun')
# A possessive already names whose the noun is: no "the" after it.
pe(["'s", 'the'], "'s", 'possessive + the')
for poss in POSSESSIVE_WORDS:
    for k in (poss, '*' + poss.capitalize()):
        pe([k, 'the'], k, 'possessive + the')
# Plural objects of liking and hating are generic (I like eggs).
count_plurals = set()
for f in entries('lexicon-nouns.txt'):
    eng, ying = f[3], f[7]
    if 'wordnet' in f[9] or not re.fullmatch(r"[a-z]+", eng) or ying[:1] not in ('1', '2') or eng in MASS:
        continue
    count_plurals.add(eng + ('s' if ying[0] == '1' else 'es'))
for v in ('love', 'like', 'hate'):
    for form in (v, third(v), past_of(v)):
        for pl in sorted(count_plurals):
            pe([form, 'the', pl], form + ' ' + pl, 'generic plural object of a liking verb')
            if v != 'love':  # the ablative object of nefret et-, hoşlan-
                pe([form, 'from', 'the', pl], form + ' ' + pl, 'generic plural object of a liking verb')
# daha + adjective: the English comparative (more good -> better, more
# tall -> taller); adjectives of three syllables keep "more".
def comparative(adj):
    if adj.endswith('e'):
        return adj + 'r'
    if adj.endswith('y') and len(adj) > 2 and adj[-2] not in VOW:
        return adj[:-1] + 'ier'
    if (len(adj) >= 3 and adj[-1] not in VOW + 'wxy' and adj[-2] in VOW and adj[-3] not in VOW
            and syllables(adj) == 1):
        return adj + adj[-1] + 'er'
    return adj + 'er'
# en + adjective: the English superlative with "the" (en iyi: the best, en
# büyük ev: the biggest house), made from the comparative. Only adjectives
# that take -er/-est; the longer ones keep "most" as generated.
IRREGULAR_SUPERLATIVE = {'better': 'best', 'worse': 'worst', 'farther': 'farthest',
                         'further': 'furthest', 'less': 'least', 'more': 'most'}
for f in entries('lexicon-adjectives.txt'):
    adj, comp = f[3], f[7][1:2]
    if not re.fullmatch(r"[a-z]+", adj) or comp not in ('A', 'B'):
        continue
    better = f[4] if comp == 'A' and f[4] else comparative(adj)
    pe(['more', adj], better, 'comparative')
    pe(['*More', adj], '*' + better.capitalize(), 'comparative')
    best = IRREGULAR_SUPERLATIVE.get(better, better[:-2] + 'est' if better.endswith('er') else '')
    if best:
        pe(['the', 'most', adj], 'the ' + best, 'superlative')
        pe(['*The', 'most', adj], '*The ' + best, 'superlative')
        pe(['most', adj], 'the ' + best, 'superlative')
        pe(['*Most', adj], '*The ' + best, 'superlative')
# Places and states that English says without an article or with an
# adjective where the Turkish locative or dative of a noun stands (evde: at
# home, eve: home, güvende: safe, hayatta: alive, yatakta: in bed, okula: to
# school, işe: to work, içeri: in).
PLACE_PHRASES = [
    (['in', 'the', 'house'], 'at home'), (['to', 'the', 'house'], 'home'),
    (['in', 'the', 'trust'], 'safe'), (['in', 'the', 'life'], 'alive'),
    (['in', 'the', 'danger'], 'in danger'), (['in', 'the', 'bed'], 'in bed'),
    (['to', 'the', 'school'], 'to school'),
    (['in', 'the', 'school'], 'at school'), (['to', 'the', 'job'], 'to work'),
    (['to', 'the', 'inside'], 'inside'),
    (['in', 'the', 'inside'], 'inside'), (['to', 'the', 'outside'], 'outside'),
    (['in', 'the', 'outside'], 'outside'), (['to', 'the', 'lunch'], 'to lunch'),
    (['to', 'the', 'dinner'], 'to dinner'), (['to', 'the', 'breakfast'], 'to breakfast'),
    (['in', 'the', 'prison'], 'in prison'),
    (['to', 'the', 'prison'], 'to prison'), (['to', 'the', 'church'], 'to church'),
]
for words, repl in PLACE_PHRASES:
    pe(words, repl, 'place without an article')
# Meals are named without an article (Öğle yemeği hazır: Lunch is ready).
for meal in ('breakfast', 'lunch', 'dinner', 'supper'):
    pe(['*The', meal], '*' + meal.capitalize(), 'meal without an article')
    pe(['the', meal], meal, 'meal without an article')
pe(['the', 'every', 'thing'], 'everything', 'her şey: everything')
pe(['*The', 'every', 'thing'], '*Everything', 'her şey: everything')
pe(['the', 'every'], 'every', 'her: every')
pe(['*The', 'every'], '*Every', 'her: every')
# The object of liking, hating and needing is generic in English: a mass
# noun takes no article (Müziği severim: I like music; Yardıma ihtiyacım
# var: I need help), and what one needs is "a" thing (Bir arabaya ihtiyacım
# var: I need a car). sev- is turned into like before a thing first.
GENERIC_MASS = MASS | set('''attention surgery rest sleep advice space room peace quiet silence exercise
practice education experience patience courage energy power support protection permission
privacy freedom medicine oxygen gas oil electricity cash change clothes clothing equipment
guidance treatment'''.split())
ENGLISH_VERBS = {'rest', 'sleep', 'work', 'exercise', 'practice', 'help', 'love', 'rain', 'snow', 'fire', 'fish', 'dance'}
for f in entries('lexicon-nouns.txt'):
    eng, ying = f[3], f[7]
    if not re.fullmatch(r"[a-z]+", eng):
        continue
    if eng in GENERIC_MASS:
        for form in ('like', 'likes', 'hate', 'hates', 'need', 'needs', 'needed'):
            pe([form, 'the', eng], form + ' ' + eng, 'generic object')
        # biraz before a mass noun is "some", written after it as "a little"
        # (Biraz su iç: Drink some water)
        if eng not in ENGLISH_VERBS:  # Biraz uyu: Sleep a little
            pe(['the', eng, 'a', 'little'], 'some ' + eng, 'biraz: some')
            pe([eng, 'a', 'little'], 'some ' + eng, 'biraz: some')
    elif ying[:1] in ('1', '2') and 'wordnet' not in f[9]:
        art = 'an' if vowel_sound(eng) else 'a'
        for form in ('need', 'needs', 'needed'):
            pe([form, 'the', eng], form + ' ' + art + ' ' + eng, 'what one needs: a thing')
# yok: there is no (Yararı yok: There's no benefit).
for there in ("There's", "*There's", "there's"):
    for art in ('the', 'a', 'an'):
        pe([there, 'not', art], there + ' no', 'yok: there is no')
# ikisi de, her ikisi de: both.
pe(['every', 'two', 'too'], 'both', 'her ikisi de: both')
pe(['*Every', 'two', 'too'], '*Both', 'her ikisi de: both')
pe(['two', 'too'], 'both', 'ikisi de: both')
pe(['*Two', 'too'], '*Both', 'ikisi de: both')
# hepimiz, hepiniz, hepsi as the subject: we all, you all (Hepimiz
# korktuk: We were all afraid).
for pron, be_now, be_past in (('us', "We're all", 'We were all'), ('you', "You're all", 'You were all')):
    subj = 'We' if pron == 'us' else 'You'
    pe(['*All', 'of', pron, 'are'], '*' + be_now, 'hep-: we all')
    pe(['*All', 'of', pron, 'were'], '*' + be_past, 'hep-: we all')
    pe(['*All', 'of', pron], '*' + subj + ' all', 'hep-: we all')
# tane counts things: bir tane is "one" (Bir tane istiyorum: I want one),
# and after another number it is not said (iki tane: two).
pe(['a', 'one'], 'one', 'bir tane: one')
pe(['*A', 'one'], '*One', 'bir tane: one')
pe(['an', 'one'], 'one', 'bir tane: one')
for n in ('two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten'):
    pe([n, 'one'], n, 'iki tane: two')
    pe([n, 'ones'], n, 'iki tane: two')
# ne kadar before an adjective asks how much of it: how big, how tall.
for f in entries('lexicon-adjectives.txt'):
    adj = f[3]
    if re.fullmatch(r"[a-z]+", adj) and adj not in ('enough', 'much', 'many', 'more', 'less'):
        pe(['how', 'much', adj], 'how ' + adj, 'ne kadar + adjective: how')
        pe(['*How', 'much', adj], '*How ' + adj, 'ne kadar + adjective: how')
# kimse / hiç kimse as the subject of a negative verb: English puts the
# negation into the subject (Kimse gelmedi: Nobody came, not "Anyone didn't
# come").
for aux, pos in (("can't", 'can'), ("won't", 'will'), ("isn't", 'is'), ("wasn't", 'was'),
                 ("couldn't", 'could'), ("shouldn't", 'should'), ("hasn't", 'has')):
    for neg in ([aux], [pos, 'not']):
        pe(['*Anyone', 'it*'] + neg, '*Nobody ' + pos, 'negative subject')
        pe(['*Anyone'] + neg, '*Nobody ' + pos, 'negative subject')
        pe(['anyone'] + neg, 'nobody ' + pos, 'negative subject')
for f in entries('lexicon-verbs.txt'):
    v = f[3]
    if not re.fullmatch(r"[a-z]+", v) or 'wordnet' in f[9]:
        continue
    past = f[4] if re.fullmatch(r"[a-z]+", f[4]) else past_of(v)
    for neg, form in ((['did', 'not'], past), (['does', 'not'], third(v))):
        # the verb's own "it*" subject stands after kimse until a shorter
        # rule drops it; the scan tries the longest keys first
        pe(['*Anyone', 'it*'] + neg + [v], '*Nobody ' + form, 'negative subject')
        pe(['*Anyone'] + neg + [v], '*Nobody ' + form, 'negative subject')
for very in ('too', 'very', 'much'):
    pe(['more', very], 'more', 'daha çok: more')
    pe(['*More', very], '*More', 'daha çok: more')
pe(['n9'], '', 'comma word that did not stay in place')
pe(['?'], '', 'question particle written as a word (the sentence keeps its own ?)')
for sg, pl in [('man', 'men'), ('woman', 'women'), ('child', 'children'), ('foot', 'feet'), ('tooth', 'teeth'),
               ('mouse', 'mice'), ('person', 'people'), ('sheep', 'sheep'), ('fish', 'fish'), ('goose', 'geese'),
               ('knife', 'knives'), ('wife', 'wives'), ('life', 'lives'), ('leaf', 'leaves'), ('wolf', 'wolves'),
               ('half', 'halves'), ('shelf', 'shelves'), ('thief', 'thieves'), ('deer', 'deer'), ('policeman', 'policemen')]:
    for bad in (sg + 's', sg + 'es'):
        pe([bad], pl, 'irregular plural')
        pe(['*' + bad.capitalize()], '*' + pl.capitalize(), 'irregular plural')
# A pronoun before a postposition comes marked "obj*" from its clause
# template (senin için: for obj* your): its object form after the
# preposition. o/bu/şu kadar is "so" (o kadar kötü: so bad).
OBJ_FORM = {'I': 'me', 'me': 'me', 'my': 'me', 'you': 'you', 'your': 'you', 'he': 'him', 'him': 'him',
            'his': 'him', 'she': 'her', 'her': 'her', 'it': 'it', 'its': 'it', 'it*': 'it', 'we': 'us',
            'us': 'us', 'our': 'us', 'they': 'them', 'them': 'them', 'their': 'them', 'this': 'this',
            'that': 'that', 'these': 'these', 'those': 'those'}
for w, o in OBJ_FORM.items():
    for k in ([w] if w in ('I', 'it*') else [w, '*' + w.capitalize()]):
        pe(['obj*', k], o, 'pronoun after a postposition')
for w in ('this', 'that', 'he', 'it'):
    for k in (w, '*' + w.capitalize()):
        pe(['until', 'obj*', k], 'so', 'o/bu kadar: so')
pe(['obj*'], '', 'pronoun after a postposition')
pe(['Please,'], 'Please', 'please before a request takes no comma')
# evet/hayır de- (say yes/no): the answer word is the object of say
for yes in ('Yes', 'No'):
    for subj in ('I', 'you', 'we', 'they', 'he', 'she'):
        for form in ('said', 'say', 'says', 'did not say', "didn't say", 'will say', "'ll say", 'will not say',
                     "won't say", 'am saying', 'are saying', 'is saying', "'m saying", "'re saying", "'s saying"):
            words = form.split(' ')
            if form.startswith("'"):
                pe([yes + ',', subj + form], subj + form + ' ' + yes.lower(), 'evet/hayır de-: say yes/no')
                continue
            pe([yes + ',', subj] + words, subj + ' ' + form + ' ' + yes.lower(), 'evet/hayır de-: say yes/no')
# Verbs whose object is in the with-case in Turkish (evlen- marry, buluş-
# meet, dövüş- fight): the object follows without "with"; birlikte after a
# with-phrase (benimle birlikte) is the same "with".
for forms in (('marry', 'marries', 'married', 'marrying'), ('meet', 'meets', 'met', 'meeting'),
              ('fight', 'fights', 'fought', 'fighting'), ('contact', 'contacts', 'contacted', 'contacting')):
    for form in forms:
        for k in (form, '*' + form.capitalize()):
            pe([k, 'with'], k, 'verb with a with-case object')
for o in ('me', 'you', 'him', 'her', 'it', 'us', 'them'):
    pe(['with', o, 'together'], 'with ' + o, 'with-phrase + birlikte')
pe(['with', 'with'], 'with', 'verb with its own with + a with-case object')
# a span of time before önce is "ago" (iki gün önce: two days ago)
NUMS = ['a', 'an', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'twenty',
        'thirty', 'few', 'many', 'several', 'some']
for unit in ('second', 'minute', 'hour', 'day', 'week', 'month', 'year', 'moment', 'while'):
    for num in NUMS:
        shown = unit + ('s' if num not in ('a', 'an', 'one') else '')
        for u in {unit, shown}:
            pe(['before', num, u], num + ' ' + shown + ' ago', 'time span + önce: ago')
    pe(['before', unit + 's'], unit + 's ago', 'time span + önce: ago')
pe(['before', 'long', 'time'], 'a long time ago', 'time span + önce: ago')
pe(['before', 'a', 'long', 'time'], 'a long time ago', 'time span + önce: ago')
# Word senses that the object decides. sev- is "love" with a person (Seni
# seviyorum: I love you, Tom'u seviyor: she loves Tom) but "like" with a
# thing, an activity or a place (Kahveyi severim: I like coffee, Yüzmeyi
# severim: I like to swim, Onu burada seviyorum: I like it here; onu and
# onları are a thing as often as a person: like him, like them). konuş- is
# "talk", but "speak" with a language (Fransızca konuşur: he speaks French).
THING_OBJ = {'the', 'a', 'an', 'this', 'that', 'these', 'those', 'it', 'to', 'my', 'your', 'his', 'its', 'our',
             'their', 'all', 'every', 'some', 'both', 'each', 'here', 'there', 'him', 'them'}
for f in entries('lexicon-nouns.txt'):
    eng, ying = f[3], f[7]
    if not re.fullmatch(r"[a-z][a-z_]*", eng):
        continue
    THING_OBJ.add(eng)
    if ying[:1] in ('1', '2'):
        THING_OBJ.add(eng + ('s' if ying[0] == '1' else 'es'))
PERSONS = {'man', 'woman', 'men', 'women', 'boy', 'girl', 'boys', 'girls', 'wife', 'husband', 'mother', 'father',
           'son', 'daughter', 'sister', 'brother', 'sisters', 'brothers', 'friend', 'friends', 'kid', 'kids',
           'child', 'children', 'family', 'parents', 'people', 'person', 'baby', 'mom', 'dad', 'boyfriend',
           'girlfriend', 'grandmother', 'grandfather', 'teacher', 'neighbor', 'neighbors', 'wives'}
for love, like in (('love', 'like'), ('loves', 'likes'), ('loved', 'liked'), ('loving', 'liking')):
    for o in sorted(THING_OBJ - PERSONS):
        pe([love, o], like + ' ' + o, 'sev-: like a thing')
# söyle- is "say", but "tell" with the person told (Bana söyle: Tell me;
# Tom bana söyledi: Tom told me; Sana söylemeyeceğim: I won't tell you).
for say, tell in (('say', 'tell'), ('says', 'tells'), ('said', 'told'), ('saying', 'telling')):
    for cap in (False, True):
        k, r = (('*' + say.capitalize(), '*' + tell.capitalize()) if cap else (say, tell))
        for o in ('me', 'us', 'him', 'her', 'them', 'you'):
            pe([k, o], r + ' ' + o, 'söyle-: tell a person')
            pe([k, '*' + o.capitalize()], r + ' ' + o, 'söyle-: tell a person')
            pe([k, 'to', o], r + ' ' + o, 'söyle-: tell a person')
        for name in ('Tom', 'Mary', 'John', 'Alice'):
            for n in (name, '*' + name):
                pe([k, 'to', n], r + ' ' + name, 'söyle-: tell a person')
# çok before a verb is "a lot" (Çok gördüm: I've seen a lot; Onu çok
# görüyorum: I see it a lot), "hard" with work (Çok çalışırım: I work hard),
# "very much" after love and like with a person; before an adjective or an
# adverb it stays "very". The module writes it after the verb, so a "very"
# that no adjective or adverb follows becomes "a lot"; the ones before an
# adjective are kept as "very_<word>" (written with a blank in the end).
for v in ('love', 'loves', 'loved', 'like', 'likes', 'liked'):
    for o in ('me', 'you', 'him', 'her', 'it', 'us', 'them', 'this', 'that'):
        pe([v, 'very', o], v + ' ' + o + ' very much', 'çok with love: very much')
for w in ('work', 'works', 'worked', 'working', 'study', 'studies', 'studied', 'studying'):
    pe([w, 'very'], w + ' hard', 'çok with work: hard')
MODIFIED = {'much', 'many', 'well', 'little', 'few', 'good', 'bad', 'late', 'early', 'far', 'soon', 'fast',
            'hard', 'often', 'important', 'interested', 'tired', 'surprised', 'pleased', 'excited', 'bored',
            'worried', 'scared', 'confused', 'disappointed', 'impressed', 'married', 'sorry', 'sure', 'close'}
for name in ('lexicon-adjectives.txt', 'function-words.txt', 'lexicon-extra.txt'):
    for f in entries(name):
        if f[1][2:4] in ('VV', 'DD') and re.fullmatch(r"[a-z][a-z_'-]*", f[3]):
            MODIFIED.add(f[3])
            MODIFIED.add(f[3].split('_')[0])
# a state verb (üşü- be cold, sıkıl- get bored, hastalan- get sick) gets the
# "very" before its adjective: I'm very cold, I got very bored
STATES = set()
for f in entries('lexicon-adjectives.txt'):
    if re.fullmatch(r"[a-z]+", f[3]):
        STATES.add(f[3])
for name in ('lexicon-verbs.txt', 'lexicon-compound-verbs.txt', 'lexicon-extra.txt'):
    for f in entries(name):
        m = re.fullmatch(r"(?:be|get|become)_([a-z]+)", f[3])
        if f[1][2:4] == 'PP' and m:
            STATES.add(m.group(1))
for a in sorted(MODIFIED):
    pe(['very', a], 'very_' + a, 'çok before an adjective: very')
VERB_WORDS = {f[3] for f in entries('lexicon-verbs.txt')} | {'fun', 'far', 'late'}
for a in sorted(STATES - VERB_WORDS):
    pe([a, 'very'], 'very_' + a, 'çok after a state: very')
for o in ('me', 'you', 'him', 'her', 'it', 'us', 'them', 'this', 'that'):
    pe(['very', o], o + ' a lot', 'çok with a verb: a lot')
pe(['very'], 'a lot', 'çok with a verb: a lot')
LANGUAGES = set()
for f in entries('lexicon-nouns.txt'):
    if re.search(r"(ca|ce|ça|çe)$", f[0]) and re.fullmatch(r"[A-Z][a-z]+", f[3]):
        LANGUAGES.add(f[3])
for talk, speak in (('talk', 'speak'), ('talks', 'speaks'), ('talked', 'spoke'), ('talking', 'speaking')):
    for cap in (False, True):
        k, r = (('*' + talk.capitalize(), '*' + speak.capitalize()) if cap else (talk, speak))
        for lang in sorted(LANGUAGES):
            pe([k, lang], r + ' ' + lang, 'konuş-: speak a language')
            pe([k, '*' + lang], r + ' ' + lang, 'konuş-: speak a language')
# kimse (anyone) as the subject of a negative verb is "nobody" with the verb
# positive (Kimse gelmedi: Nobody came; Kimse bilmiyor: Nobody knows); the
# key is the module's first words: the subject, its person mark, the
# auxiliary with "not" and the verb.
def head_form(v, fn):
    head, sep, tail = v.partition('_')
    return fn(head) + sep + tail
for f in entries('lexicon-verbs.txt'):
    v, past = f[3], f[4]
    if not re.fullmatch(r"[a-z][a-z_]*", v) or v == 'be':
        continue
    past = past or head_form(v, past_of)
    for subj in ('*Anyone', '*Anybody'):
        key = [subj, 'it*']
        pe(key + ['did', 'not', v], '*Nobody ' + past, 'kimse + negative verb: nobody')
        pe(key + ['does', 'not', v], '*Nobody ' + head_form(v, third), 'kimse + negative verb: nobody')
        pe(key + ['will', 'not', v], '*Nobody will ' + v, 'kimse + negative verb: nobody')
        pe(key + ['can', 'not', v], '*Nobody can ' + v, 'kimse + negative verb: nobody')
        pe(key + ['could', 'not', v], '*Nobody could ' + v, 'kimse + negative verb: nobody')
        pe(key + ['is', 'not', engine_ing(v)], '*Nobody is ' + head_form(v, ing), 'kimse + negative verb: nobody')
        pe(key + ['was', 'not', engine_ing(v)], '*Nobody was ' + head_form(v, ing), 'kimse + negative verb: nobody')
# bir tane (one) after an adjective keeps the indefinite article: yeni bir
# tane -> a new one
# (the adjective and one written as one word, new_one, so that no rule
# takes them apart again)
for f in entries('lexicon-adjectives.txt'):
    if re.fullmatch(r"[a-z]+", f[3]) and f[3] not in ('same', 'last', 'first', 'next', 'only', 'other'):
        art = 'an' if vowel_sound(f[3]) else 'a'
        pe([f[3], 'one'], art + ' ' + f[3] + '_one', 'adjective + bir tane: a ... one')
        for the in ('the', '*The'):
            pe([the, art, f[3] + '_one'], ('*A' if the[0] == '*' else 'a') + ('n' if art == 'an' else '') + ' '
               + f[3] + '_one', 'adjective + bir tane: a ... one')
# iyi after a verb of action is "well" (Tom iyi yüzer: Tom swims well; Bu
# iyi çalıştı: That worked well); after be and the verbs of seeming it stays
# "good" (It looks good). hava + adjective is the weather: "it" (Hava
# soğuk: It's cold).
LINKING = {'be', 'look', 'feel', 'smell', 'taste', 'sound', 'seem', 'get', 'become', 'stay', 'remain', 'keep',
           'make', 'have', 'do', 'say', 'think', 'want', 'like', 'love', 'know', 'find', 'hope', 'wish'}
seen_verbs = set()
for f in entries('lexicon-verbs.txt'):
    v = f[3]
    if not re.fullmatch(r"[a-z][a-z_]*", v) or v in seen_verbs or v.split('_')[0] in LINKING:
        continue
    seen_verbs.add(v)
    past = f[4] or head_form(v, past_of)
    for form in {v, head_form(v, third), past, head_form(v, ing), engine_ing(v)}:
        pe([form, 'good'], form + ' well', 'iyi after a verb: well')
        pe([form, 'very', 'good'], form + ' very well', 'iyi after a verb: well')
for be, it in (('is', "*It's"), ('was', '*It was'), ("isn't", "*It isn't"), ("wasn't", "*It wasn't"),
               ('is not', "*It isn't"), ('was not', "*It wasn't"), ('will be', "*It'll be"),
               ("won't be", "*It won't be"), ('will not be', "*It won't be")):
    pe(['*The', 'weather'] + be.split(' '), it, 'hava + adjective: it')
    pe(['the', 'weather'] + be.split(' '), it[1:].lower(), 'hava + adjective: it')
write('rules-postedit.txt', HDR_P, list(P.values()))
