<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ar">
<context>
    <name>ColorNames</name>
    <message>
        <source>أسود</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>أزرق</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>أخضر</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>سماوي</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>أحمر</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>أرجواني</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>أصفر داكن</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>رمادي فاتح</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>رمادي داكن</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>أزرق فاتح</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>أخضر فاتح</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>سماوي فاتح</source>
        <translation>Cyan clair</translation>
    </message>
    <message>
        <source>أحمر فاتح</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>أرجواني فاتح</source>
        <translation>Magenta clair</translation>
    </message>
    <message>
        <source>أصفر فاتح</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>أبيض</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>DrawNotice</name>
    <message>
        <source>أساس سالب مرفوع إلى أس كسري مقامه ليس عددًا فرديًا حتى %1</source>
        <translation>une base négative élevée à une puissance fractionnaire dont le dénominateur n&apos;est pas un nombre impair jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>صفر مرفوع إلى أس سالب</source>
        <translation>zéro élevé à une puissance négative</translation>
    </message>
    <message numerus="yes">
        <source>%1 نقطة</source>
        <comment>a count of points</comment>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم يُرسم الجزء من %1 إلى ما قبل %2 من المجال.</source>
        <translation>x = %1 est tombé sur le pôle, le tracé a donc repris à x = %2&#xa0;: la partie du domaine de %1 jusqu&apos;à juste avant %2 n&apos;a pas été tracée.</translation>
    </message>
    <message>
        <source>وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم تُرسم النقطة %1 من المجال، ورُسمت النقطة %2 خارج المجال.</source>
        <translation>x = %1 est tombé sur le pôle, le tracé a donc repris à x = %2&#xa0;: le point %1 du domaine n&apos;a pas été tracé, et le point %2, hors du domaine, l&apos;a été.</translation>
    </message>
    <message>
        <source>وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم يُرسم الجزء من %1 إلى %3 من المجال، ورُسمت النقطة %2 خارج المجال.</source>
        <translation>x = %1 est tombé sur le pôle, le tracé a donc repris à x = %2&#xa0;: la partie du domaine de %1 à %3 n&apos;a pas été tracée, et le point %2, hors du domaine, l&apos;a été.</translation>
    </message>
    <message>
        <source>%1: بداية المجال %2 أكبر من نهايته %3: لم يُرسم شيء. البداية هي الخانة اليمنى.</source>
        <translation>%1&#xa0;: le début du domaine, %2, est plus grand que sa fin, %3&#xa0;: rien n&apos;a été tracé. Le début est la case de gauche.</translation>
    </message>
    <message>
        <source>أُوقف رسم %1 قبل أن تُرسم أي نقطة.</source>
        <translation>Le tracé de %1 a été arrêté avant qu&apos;aucun point ne soit tracé.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء من %1: لا قيمة لها عند أي نقطة من المجال (%2).</source>
        <translation>Rien n&apos;a été tracé de %1&#xa0;: elle n&apos;a de valeur en aucun point du domaine (%2).</translation>
    </message>
    <message>
        <source>؛ </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>أُوقف رسم %1: رُسمت %2 قبل الإيقاف، لكن المنحنى خارج العرض: ص من %3 إلى %4.</source>
        <translation>Le tracé de %1 a été arrêté après %2, mais la courbe est hors de la vue&#xa0;: y de %3 à %4.</translation>
    </message>
    <message>
        <source>%1: رُسمت %2، لكن المنحنى خارج العرض: ص من %3 إلى %4.</source>
        <translation>%1&#xa0;: tracé de %2, mais la courbe est hors de la vue&#xa0;: y de %3 à %4.</translation>
    </message>
    <message>
        <source>أُوقف رسم %1: رُسمت %2 قبل الإيقاف، منها %3 خارج العرض.</source>
        <translation>Le tracé de %1 a été arrêté après %2 (hors de la vue&#xa0;: %3).</translation>
    </message>
    <message>
        <source>%1: رُسمت %2، منها %3 خارج العرض.</source>
        <translation>%1&#xa0;: tracé de %2 (hors de la vue&#xa0;: %3).</translation>
    </message>
    <message>
        <source>أُوقف رسم %1: رُسمت %2 قبل الإيقاف.</source>
        <translation>Le tracé de %1 a été arrêté après %2.</translation>
    </message>
    <message>
        <source>%1: رُسمت %2.</source>
        <translation>%1&#xa0;: tracé de %2.</translation>
    </message>
    <message>
        <source>وتُركت %1 لا قيمة لها: %2.</source>
        <translation>Pas de valeur en %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FormDescription</name>
    <message>
        <source>لوحة التحكم</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>الإحداثي الصادي لمركز العرض</source>
        <translation>Ordonnée du centre de la vue</translation>
    </message>
    <message>
        <source>الإحداثي السيني لمركز العرض</source>
        <translation>Abscisse du centre de la vue</translation>
    </message>
    <message>
        <source>بدء البرنامج</source>
        <translation>Démarrer le programme</translation>
    </message>
    <message>
        <source>تغيير مركز العرض</source>
        <translation>Changer le centre de la vue</translation>
    </message>
    <message>
        <source>رسم الشبكة أو مسحها</source>
        <translation>Tracer ou effacer la grille</translation>
    </message>
    <message>
        <source>رسم المحاور أو مسحها</source>
        <translation>Tracer ou effacer les axes</translation>
    </message>
    <message>
        <source>مسح الرسم</source>
        <translation>Effacer le dessin</translation>
    </message>
    <message>
        <source>تغيير لون الشبكة</source>
        <translation>Changer la couleur de la grille</translation>
    </message>
    <message>
        <source>تغيير لون الخلفية</source>
        <translation>Changer la couleur du fond</translation>
    </message>
    <message>
        <source>إنهاء البرنامج</source>
        <translation>Quitter le programme</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1، اللون الحالي: %2</source>
        <translation>%1, couleur actuelle&#xa0;: %2</translation>
    </message>
    <message>
        <source>لون النافذة الأصلي</source>
        <translation>couleur d&apos;origine de la fenêtre</translation>
    </message>
    <message>
        <source>%1، لون النافذة الأصلي</source>
        <translation>%1, couleur d&apos;origine de la fenêtre</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>المنحنى</source>
        <translation>la courbe</translation>
    </message>
    <message>
        <source>جارٍ رسم %1…
للإيقاف اضغط %2 أو «%3»، وتبقى النقاط التي رُسمت.</source>
        <translation>Tracé de %1…
Pour arrêter, appuyez sur %2 ou sur «&#xa0;%3&#xa0;»&#xa0;; les points déjà tracés restent.</translation>
    </message>
    <message>
        <source>منطقة الرسم</source>
        <translation>Zone de tracé</translation>
    </message>
    <message>
        <source>في خانات الدالة ما ليس عددًا.</source>
        <translation>Une case de cette fonction contient autre chose qu&apos;un nombre.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>س = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>س ≈ %1</source>
        <translation>x ≈ %1</translation>
    </message>
    <message>
        <source>نحو %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>فارغة</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>تحوي %1</source>
        <translation>contient %1</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 فاصلة لا تصح في عدد. الفاصلة العشرية المقبولة هي النقطة (.) أو الفاصلة العربية (٫)، لا الفاصلة (, أو ،).</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: la virgule au caractère %3 ne peut pas figurer dans un nombre. Le séparateur décimal est le point (.) ou le séparateur décimal arabe (٫), pas la virgule (, ou ،).</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 عدد أكبر من أن يحسبه البرنامج.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: le nombre au caractère %3 est trop grand pour que le programme le calcule.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 ما لا يصح في عدد ولا في عملية حسابية.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: le caractère %3 n&apos;a sa place ni dans un nombre ni dans un calcul.</translation>
    </message>
    <message>
        <source>خانة %1 %2، والعملية فيها ناقصة: ينقصها عدد في آخرها.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: le calcul est incomplet, il manque un nombre à la fin.</translation>
    </message>
    <message>
        <source>خانة %1 %2، والقوس المفتوح عند الحرف %3 لا يُغلق.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: la parenthèse ouverte au caractère %3 n&apos;est jamais fermée.</translation>
    </message>
    <message>
        <source>بعد الحرف %1</source>
        <translation>après le caractère %1</translation>
    </message>
    <message>
        <source>قبل الحرف %1</source>
        <translation>avant le caractère %1</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها حرف اتجاه غير مرئي %3، فقد يُرى العدد غير ما يُحسب. احذف هذا الحرف.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: elle contient un caractère de direction invisible %3, le nombre affiché peut donc différer du nombre calculé. Supprimez ce caractère.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها قسمة على صفر عند الحرف %3.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: division par zéro au caractère %3.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها جذر لعدد سالب عند الحرف %3.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: racine d&apos;un nombre négatif au caractère %3.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: au caractère %3, une base négative est élevée à une puissance fractionnaire, ce qui n&apos;a pas de résultat réel.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وناتج العملية عند الحرف %3 أكبر من أن يحسبه البرنامج.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: le résultat du calcul au caractère %3 est trop grand pour que le programme le calcule.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي عند الحرف %3.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2&#xa0;: parenthèses, racines ou puissances trop imbriquées au caractère %3.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وهذا ليس عددًا.</source>
        <translation>La case «&#xa0;%1&#xa0;» %2, ce qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>عملية حسابية غير صالحة.</source>
        <translation>Opération arithmétique invalide.</translation>
    </message>
    <message>
        <source>عملية حسابية غير صالحة عند %1.</source>
        <translation>Opération arithmétique invalide pour %1.</translation>
    </message>
    <message>
        <source>قسمة على صفر.</source>
        <translation>Division par zéro.</translation>
    </message>
    <message>
        <source>قسمة على صفر عند %1.</source>
        <translation>Division par zéro pour %1.</translation>
    </message>
    <message>
        <source>ناتج حسابي أكبر من أن يحسبه البرنامج.</source>
        <translation>Un résultat trop grand pour que le programme le calcule.</translation>
    </message>
    <message>
        <source>ناتج حسابي أكبر من أن يحسبه البرنامج عند %1.</source>
        <translation>Un résultat trop grand pour que le programme le calcule, pour %1.</translation>
    </message>
    <message>
        <source>مركز العرض بعيد جدًا عن الصفر فلا يمكن رسم خطوط الشبكة بخطوة الوحدة.</source>
        <translation>Le centre de la vue est trop loin de zéro pour tracer les lignes de la grille à une unité d&apos;écart.</translation>
    </message>
    <message>
        <source>صار مقدار س كبيرًا إلى حدّ أن خطوة الرسم لم تعد تغيّرها (%1).</source>
        <translation>x est devenu si grand que le pas du tracé ne le modifie plus (%1).</translation>
    </message>
    <message>
        <source>يبلغ عدد نقاط المجال بخطوة الرسم %1، وهذا أكثر مما يُرسم في نحو عشر دقائق (الحد %2 نقطة). لم يُرسم شيء؛ ضيّق المجال.</source>
        <translation>Au pas du tracé, le domaine compte %1 points, plus qu&apos;on n&apos;en trace en une dizaine de minutes (la limite est de %2 points). Rien n&apos;a été tracé&#xa0;; réduisez le domaine.</translation>
    </message>
    <message>
        <source>مركز العرض كبير جدًا فلا يبقى لمنطقة الرسم عرض أو ارتفاع.</source>
        <translation>Le centre de la vue est si grand que la zone de tracé n&apos;a plus ni largeur ni hauteur.</translation>
    </message>
    <message>
        <source>رفضت النافذة طلبًا من البرنامج.</source>
        <translation>La fenêtre a refusé une demande du programme.</translation>
    </message>
    <message>
        <source>عدد صحيح خرج عن مداه.</source>
        <translation>Un nombre entier est sorti de son intervalle.</translation>
    </message>
    <message>
        <source>أُلغي الرسم.</source>
        <translation>Le tracé a été annulé.</translation>
    </message>
    <message>
        <source>تعذّر %1: %2</source>
        <translation>Échec de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>تعذّر %1 لخطأ غير متوقع. بقي ما رُسم كما هو.</source>
        <translation>Échec de «&#xa0;%1&#xa0;» sur une erreur inattendue. Ce qui a été tracé reste tel quel.</translation>
    </message>
    <message>
        <source>لا تظهر الشبكة كاملة: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين خطوطها.</source>
        <translation>La grille n&apos;est pas affichée en entier&#xa0;: le centre de la vue est si loin de zéro que la précision du tracé ne distingue plus ses lignes.</translation>
    </message>
    <message>
        <source>لا يظهر محور السينات: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين طرفيه.</source>
        <translation>L&apos;axe des abscisses n&apos;est pas affiché&#xa0;: le centre de la vue est si loin de zéro que la précision du tracé ne distingue plus ses extrémités.</translation>
    </message>
    <message>
        <source>لا يظهر محور الصادات: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين طرفيه.</source>
        <translation>L&apos;axe des ordonnées n&apos;est pas affiché&#xa0;: le centre de la vue est si loin de zéro que la précision du tracé ne distingue plus ses extrémités.</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>تنبيه</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>WrittenFormula</name>
    <message>
        <source>؟</source>
        <translation>?</translation>
    </message>
</context>
</TS>
