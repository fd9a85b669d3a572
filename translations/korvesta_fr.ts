<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ar">
<context>
    <name>Application</name>
    <message>
        <source>حدث خطأ غير متوقع فلم يتمّ ما طُلب. بقي ما في النافذة كما كان، ويمكن المتابعة.</source>
        <translation>Une erreur inattendue a interrompu la demande. La fenêtre garde ce qu’elle contenait, et vous pouvez continuer.</translation>
    </message>
</context>
<context>
    <name>Challenge</name>
    <message>
        <source>الرأس</source>
        <translation>le sommet</translation>
    </message>
    <message>
        <source>مركز التماثل</source>
        <translation>le centre de symétrie</translation>
    </message>
    <message>
        <source>خطا التقارب</source>
        <translation>les asymptotes</translation>
    </message>
    <message>
        <source>اتجاه المنحنى</source>
        <translation>le sens de variation</translation>
    </message>
    <message>
        <source>التمدد الرأسي</source>
        <translation>la dilatation verticale</translation>
    </message>
    <message>
        <source>أحسنت! المنحنى يطابق المنحنى المطلوب.</source>
        <translation>Bravo&#xa0;! La courbe correspond à la courbe demandée.</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>لا يطابق المنحنى المطلوب بعد.</source>
        <translation>La courbe ne correspond pas encore à la courbe demandée.</translation>
    </message>
    <message>
        <source>%1 صحيح: %2.</source>
        <translation>%1 Juste&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 غير صحيح: %2.</source>
        <translation>%1 Pas encore juste&#xa0;: %2.</translation>
    </message>
</context>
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
        <source>لا قيمة حقيقية للدالة عند بعض قيم س (جذر زوجي لعدد سالب)، فتُركت دون رسم.</source>
        <translation>La fonction n&apos;a pas de valeur réelle pour certaines valeurs de x (racine paire d&apos;un nombre négatif)&#xa0;; elles n&apos;ont pas été tracées.</translation>
    </message>
    <message>
        <source>لا قيمة حقيقية للدالة عند أي قيمة من قيم س في المجال (جذر زوجي لعدد سالب).</source>
        <translation>La fonction n&apos;a de valeur réelle pour aucune valeur de x du domaine (racine paire d&apos;un nombre négatif).</translation>
    </message>
    <message>
        <source>لا تُعرّف الدالة عند بعض قيم س (صفر مرفوع إلى أس سالب)، فتُركت دون رسم.</source>
        <translation>La fonction n&apos;est pas définie pour certaines valeurs de x (zéro élevé à une puissance négative)&#xa0;; elles n&apos;ont pas été tracées.</translation>
    </message>
    <message>
        <source>لا تُعرّف الدالة عند أي قيمة من قيم س في المجال (صفر مرفوع إلى أس سالب).</source>
        <translation>La fonction n&apos;est définie pour aucune valeur de x du domaine (zéro élevé à une puissance négative).</translation>
    </message>
    <message>
        <source>قُطع المنحنى عند س = %1 حيث لا تُعرّف الدالة، ولم يُرسم منه شيء حتى س = %2.</source>
        <translation>La courbe est coupée en x = %1, où la fonction n&apos;est pas définie&#xa0;; rien n&apos;en a été tracé jusqu&apos;à x = %2.</translation>
    </message>
    <message>
        <source>لا تُعرّف الدالة عند س = %1، آخر المجال، فرُسمت بدلًا منها النقطة عند س = %2 خارج المجال.</source>
        <translation>La fonction n&apos;est pas définie en x = %1, fin du domaine&#xa0;; le point en x = %2, hors du domaine, a été tracé à sa place.</translation>
    </message>
    <message>
        <source>قُطع المنحنى عند س = %1 حيث لا تُعرّف الدالة، فلم يُرسم باقي المجال حتى س = %3، ورُسمت نقطة عند س = %2 خارج المجال.</source>
        <translation>La courbe est coupée en x = %1, où la fonction n&apos;est pas définie&#xa0;; le reste du domaine jusqu&apos;à x = %3 n&apos;a pas été tracé, et un point en x = %2, hors du domaine, l&apos;a été.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء: المجال فارغ، فبدايته %1 أكبر من نهايته %2 (البداية هي الخانة اليمنى).</source>
        <translation>Rien n&apos;a été tracé&#xa0;: le domaine est vide, son début %1 est plus grand que sa fin %2 (le début est la case de droite).</translation>
    </message>
    <message>
        <source>أُوقف الرسم قبل أن يُرسم شيء.</source>
        <translation>Le tracé a été arrêté avant que rien ne soit tracé.</translation>
    </message>
    <message>
        <source>أُوقف الرسم قبل نهايته، فرُسم المنحنى من س = %1 إلى س = %2 فقط.</source>
        <translation>Le tracé a été arrêté avant la fin&#xa0;: la courbe n&apos;a été tracée que de x = %1 à x = %2.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء.</source>
        <translation>Rien n&apos;a été tracé.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء: %1</source>
        <translation>Rien n&apos;a été tracé&#xa0;: %1</translation>
    </message>
    <message>
        <source>المنحنى خارج منطقة العرض؛ صغّر أو اضغط مرتين للعودة إلى العرض الأصلي.</source>
        <translation>La courbe est hors de la zone affichée&#xa0;; dézoomez, ou double-cliquez pour revenir à la vue de départ.</translation>
    </message>
    <message>
        <source>رُسم منحنى %1 من س = %2 إلى س = %3، وجزء منه خارج منطقة العرض.</source>
        <translation>%1&#xa0;: tracé de x = %2 à x = %3, en partie hors de la zone affichée.</translation>
    </message>
    <message>
        <source>رُسم منحنى %1 من س = %2 إلى س = %3.</source>
        <translation>%1&#xa0;: tracé de x = %2 à x = %3.</translation>
    </message>
    <message>
        <source>تساوي</source>
        <translation>égale</translation>
    </message>
</context>
<context>
    <name>Families</name>
    <message>
        <source>المعامل أمام القوس في الدالة التربيعية والتكعيبية</source>
        <translation>le coefficient devant la parenthèse dans la fonction carré et cube</translation>
    </message>
    <message>
        <source>معامل س داخل القوس في الدالة التربيعية والتكعيبية</source>
        <translation>le coefficient de x dans la parenthèse de la fonction carré et cube</translation>
    </message>
    <message>
        <source>العدد المطروح داخل القوس في الدالة التربيعية والتكعيبية</source>
        <translation>le nombre soustrait dans la parenthèse de la fonction carré et cube</translation>
    </message>
    <message>
        <source>أس الدالة التربيعية والتكعيبية</source>
        <translation>l’exposant de la fonction carré et cube</translation>
    </message>
    <message>
        <source>العدد المضاف في الدالة التربيعية والتكعيبية</source>
        <translation>le nombre ajouté dans la fonction carré et cube</translation>
    </message>
    <message>
        <source>بسط الدالة الكسرية</source>
        <translation>le numérateur de la fonction homographique</translation>
    </message>
    <message>
        <source>العدد المطروح من س في مقام الدالة الكسرية</source>
        <translation>le nombre soustrait à x au dénominateur de la fonction homographique</translation>
    </message>
    <message>
        <source>العدد المضاف في الدالة الكسرية</source>
        <translation>le nombre ajouté dans la fonction homographique</translation>
    </message>
    <message>
        <source>المعامل أمام القيمة المطلقة في دالة المقياس</source>
        <translation>le coefficient devant la valeur absolue dans la fonction valeur absolue</translation>
    </message>
    <message>
        <source>معامل س داخل القيمة المطلقة في دالة المقياس</source>
        <translation>le coefficient de x dans la valeur absolue de la fonction valeur absolue</translation>
    </message>
    <message>
        <source>العدد المطروح داخل القيمة المطلقة في دالة المقياس</source>
        <translation>le nombre soustrait dans la valeur absolue de la fonction valeur absolue</translation>
    </message>
    <message>
        <source>العدد المضاف في دالة المقياس</source>
        <translation>le nombre ajouté dans la fonction valeur absolue</translation>
    </message>
    <message>
        <source>الحد الثابت في كثيرة الحدود</source>
        <translation>le terme constant du polynôme</translation>
    </message>
    <message>
        <source>معامل س في كثيرة الحدود</source>
        <translation>le coefficient de x dans le polynôme</translation>
    </message>
    <message>
        <source>معامل القوة الأولى في كثيرة الحدود</source>
        <translation>le coefficient de la première puissance du polynôme</translation>
    </message>
    <message>
        <source>أس القوة الأولى في كثيرة الحدود</source>
        <translation>l’exposant de la première puissance du polynôme</translation>
    </message>
    <message>
        <source>معامل القوة الثانية في كثيرة الحدود</source>
        <translation>le coefficient de la seconde puissance du polynôme</translation>
    </message>
    <message>
        <source>أس القوة الثانية في كثيرة الحدود</source>
        <translation>l’exposant de la seconde puissance du polynôme</translation>
    </message>
    <message>
        <source>الدالة التربيعية والتكعيبية</source>
        <translation>Fonction carré et cube</translation>
    </message>
    <message>
        <source>بداية مجال الدالة التربيعية والتكعيبية</source>
        <translation>la borne inférieure du domaine de la fonction carré et cube</translation>
    </message>
    <message>
        <source>نهاية مجال الدالة التربيعية والتكعيبية</source>
        <translation>la borne supérieure du domaine de la fonction carré et cube</translation>
    </message>
    <message>
        <source>رسم الدالة التربيعية والتكعيبية</source>
        <translation>Tracer la fonction carré et cube</translation>
    </message>
    <message>
        <source>تغيير لون الدالة التربيعية والتكعيبية</source>
        <translation>Changer la couleur de la fonction carré et cube</translation>
    </message>
    <message>
        <source>الدالة الكسرية</source>
        <translation>Fonction homographique</translation>
    </message>
    <message>
        <source>بداية مجال الدالة الكسرية</source>
        <translation>la borne inférieure du domaine de la fonction homographique</translation>
    </message>
    <message>
        <source>نهاية مجال الدالة الكسرية</source>
        <translation>la borne supérieure du domaine de la fonction homographique</translation>
    </message>
    <message>
        <source>رسم الدالة الكسرية</source>
        <translation>Tracer la fonction homographique</translation>
    </message>
    <message>
        <source>تغيير لون الدالة الكسرية</source>
        <translation>Changer la couleur de la fonction homographique</translation>
    </message>
    <message>
        <source>دالة المقياس</source>
        <translation>Fonction valeur absolue</translation>
    </message>
    <message>
        <source>بداية مجال دالة المقياس</source>
        <translation>la borne inférieure du domaine de la fonction valeur absolue</translation>
    </message>
    <message>
        <source>نهاية مجال دالة المقياس</source>
        <translation>la borne supérieure du domaine de la fonction valeur absolue</translation>
    </message>
    <message>
        <source>رسم دالة المقياس</source>
        <translation>Tracer la fonction valeur absolue</translation>
    </message>
    <message>
        <source>تغيير لون دالة المقياس</source>
        <translation>Changer la couleur de la fonction valeur absolue</translation>
    </message>
    <message>
        <source>كثيرة حدود في الحالة العامة</source>
        <translation>Polynôme, cas général</translation>
    </message>
    <message>
        <source>كثيرة الحدود</source>
        <translation>Polynôme</translation>
    </message>
    <message>
        <source>بداية مجال كثيرة الحدود</source>
        <translation>la borne inférieure du domaine du polynôme</translation>
    </message>
    <message>
        <source>نهاية مجال كثيرة الحدود</source>
        <translation>la borne supérieure du domaine du polynôme</translation>
    </message>
    <message>
        <source>رسم كثيرة الحدود</source>
        <translation>Tracer le polynôme</translation>
    </message>
    <message>
        <source>تغيير لون كثيرة الحدود</source>
        <translation>Changer la couleur du polynôme</translation>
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
    <message>
        <source>المجال [         ،          ] م</source>
        <translation>Domaine [         ;          ]</translation>
    </message>
    <message>
        <source>اللون</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>رسم</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>إعداد فريق كورفيستا لطلاب الرياضيات</source>
        <translation>Réalisé par l’équipe Korvesta pour les élèves en mathématiques</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>لون الخلفية</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>لون الشبكة</source>
        <translation>Couleur grille</translation>
    </message>
    <message>
        <source>المجال [</source>
        <translation>Domaine [</translation>
    </message>
    <message>
        <source>،</source>
        <translation>;</translation>
    </message>
    <message>
        <source>] م</source>
        <translation>]</translation>
    </message>
</context>
<context>
    <name>FormulaLabel</name>
    <message>
        <source>أس %1</source>
        <comment>an exponent, read aloud</comment>
        <translation>puissance %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ترسم الشبكة خطوطًا كل وحدة حول مركز العرض، ويصير عنوان الزر «مسح الشبكة»، فتمسحها الضغطة التالية بلون الخلفية.</source>
        <translation>Trace des lignes espacées d&apos;une unité autour du centre de la vue, et le bouton devient «&#xa0;Effacer la grille&#xa0;»&#xa0;; l&apos;appui suivant efface la grille avec la couleur du fond.</translation>
    </message>
    <message>
        <source>يرسم المحورين المارّين بالنقطة (0، 0) وعليهما أرقام الوحدات و«س» و«ص»، ويصير عنوان الزر «مسح المحاور»، فتمسحهما الضغطة التالية بلون الخلفية مع أرقامهما. وإذا كان محور خارج العرض بقيت أرقامه على حافة منطقة الرسم.</source>
        <translation>Trace les deux axes passant par le point (0&#xa0;;&#xa0;0), avec les graduations et les noms x et y, et le bouton devient «&#xa0;Effacer les axes&#xa0;»&#xa0;; l&apos;appui suivant les efface, graduations comprises, avec la couleur du fond. Si un axe sort de la vue, ses graduations restent au bord de la zone de tracé.</translation>
    </message>
    <message>
        <source>يمسح كل ما رُسم، ويعيد الزرين «رسم الشبكة» و«رسم المحاور» إلى أولهما.</source>
        <translation>Efface tout ce qui a été tracé et remet les boutons «&#xa0;Tracer la grille&#xa0;» et «&#xa0;Tracer les axes&#xa0;» dans leur premier état.</translation>
    </message>
    <message>
        <source>يختار اللون التالي للشبكة والمحاور من ستة عشر لونًا، ويظهر اللون على وجه الزر. وقبل أول ضغطة يكون وجه الزر أبيض، أما الشبكة والمحاور فتُرسمان بالأسود.</source>
        <translation>Choisit la couleur suivante parmi seize pour la grille et les axes, et l&apos;affiche sur le bouton. Avant le premier appui, le bouton est blanc, mais la grille et les axes sont tracés en noir.</translation>
    </message>
    <message>
        <source>يختار لونًا آخر للخلفية من الألوان الستة عشر؛ يبقى ما رُسم، وتصير الشبكة والمحاور كأنها لم تُرسم.</source>
        <translation>Choisit une autre des seize couleurs pour le fond&#xa0;; ce qui a été tracé reste, et la grille et les axes sont considérés comme non tracés.</translation>
    </message>
    <message>
        <source>يغلق البرنامج فورًا دون سؤال، ولا يُحفظ شيء.</source>
        <translation>Ferme le programme aussitôt, sans rien demander&#xa0;; rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>عدد عشري بالأرقام الغربية أو العربية الهندية أو الفارسية، والفاصلة العشرية نقطة أو «٫»</source>
        <translation>Un nombre décimal en chiffres occidentaux, arabes orientaux ou persans, avec le point ou «&#xa0;٫&#xa0;» comme séparateur décimal</translation>
    </message>
    <message>
        <source>إشارة قبل العدد: + أو - أو −</source>
        <translation>Un signe devant le nombre&#xa0;: + ou - ou −</translation>
    </message>
    <message>
        <source>الأس العشري</source>
        <translation>La notation scientifique</translation>
    </message>
    <message>
        <source>العمليات + − × ÷ * / ^ والأقواس</source>
        <translation>Les opérations + − × ÷ * / ^ et les parenthèses</translation>
    </message>
    <message>
        <source>العدد π، ويُكتب أيضًا «ط»</source>
        <translation>Le nombre π, qui s&apos;écrit aussi «&#xa0;ط&#xa0;»</translation>
    </message>
    <message>
        <source>الجذر التربيعي √ قبل العدد أو القوس</source>
        <translation>La racine carrée √ devant un nombre ou une parenthèse</translation>
    </message>
    <message>
        <source>الضرب دون علامة بين عدد و π أو √ أو قوس</source>
        <translation>La multiplication sans signe entre un nombre et π, √ ou une parenthèse</translation>
    </message>
    <message>
        <source>إشارة سالبة قبل القوس أو الجذر</source>
        <translation>Un signe moins devant une parenthèse ou une racine</translation>
    </message>
    <message>
        <source>ولا تُقبل الفاصلة «,» أو «،» فاصلةً عشرية، فهذا ليس عددًا</source>
        <translation>La virgule «&#xa0;,&#xa0;» ou «&#xa0;،&#xa0;» n&apos;est pas acceptée comme séparateur décimal&#xa0;: ceci n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>الدوال</source>
        <translation>Les fonctions</translation>
    </message>
    <message>
        <source>في اللوحة على يسار النافذة قسم لكل دالة: عنوانها، ثم صيغتها مكتوبةً وفيها خانات صغيرة مكان معاملاتها، ثم سطر مجالها. «د (س)» هي الدالة و«س» هو المتغير. تُقرأ الصيغ من اليمين إلى اليسار، وتظهر الخانات هنا بقيمها عند بدء البرنامج.</source>
        <translation>Le panneau de commande comporte une section par fonction&#xa0;: son titre, puis sa formule, écrite avec de petites cases à la place des coefficients, puis la ligne de son domaine. f(x) est la fonction et x la variable. Les formules se lisent de gauche à droite&#xa0;; les cases sont montrées ici avec leurs valeurs au démarrage du programme.</translation>
    </message>
    <message>
        <source>المجال: %1 %2، و%3 %4. تُحسب الدالة من بدايته إلى نهايته كل %5 من س، وتُرسم كل نقطة نقطةً غليظة.</source>
        <translation>Domaine&#xa0;: %1 %2, et %3 %4. La fonction est calculée du début à la fin du domaine tous les %5 en x, et chaque point est tracé en gros point.</translation>
    </message>
    <message>
        <source>الزر %1 بجانب الصيغة: %2. والزر %3 تحته: %4، فيُرسم المنحنى التالي باللون الجديد ويظهر اللون على وجه الزر. وقبل أول ضغطة يكون وجه الزر أبيض، أما المنحنى فيُرسم بالأسود.</source>
        <translation>Le bouton %1 à côté de la formule&#xa0;: %2. Le bouton %3 en dessous&#xa0;: %4&#xa0;; la courbe suivante est tracée dans la nouvelle couleur, qui s&apos;affiche sur le bouton. Avant le premier appui, le bouton est blanc, mais la courbe est tracée en noir.</translation>
    </message>
    <message>
        <source>إذا تعذّر حساب الدالة عند نقطة ظهرت رسالة تبيّن السبب والخانة أو قيمة س، وبقي ما رُسم قبلها. الضغط على «رسم» مرتين يرسم المنحنى نفسه مرتين، ومنحنيات الدوال المختلفة تبقى معًا في الرسم.</source>
        <translation>Si la fonction ne peut pas être calculée en un point, un message en donne la raison ainsi que la case ou la valeur de x, et ce qui a été tracé avant reste. Appuyer deux fois sur «&#xa0;Tracer&#xa0;» trace deux fois la même courbe, et les courbes de fonctions différentes restent ensemble sur le dessin.</translation>
    </message>
    <message>
        <source>ما رُسم</source>
        <translation>Ce qui a été tracé</translation>
    </message>
    <message>
        <source>بعد كل رسم يظهر أعلى منطقة الرسم تنبيه قصير لبضع ثوانٍ، ويقرؤه قارئ الشاشة أيضًا: الدالة بقيم معاملاتها وعدد النقاط التي رُسمت وكم منها خارج العرض، وكم نقطة تُركت لأن الدالة لا قيمة لها عندها ولماذا. وإذا لم يُرسم شيء ذكر السبب:</source>
        <translation>Après chaque tracé, un court message apparaît en haut de la zone de tracé pendant quelques secondes, et un lecteur d&apos;écran le lit aussi&#xa0;: la fonction avec les valeurs de ses coefficients, le nombre de points tracés et combien sont hors de la vue, et combien de points ont été laissés de côté parce que la fonction n&apos;y a pas de valeur, et pourquoi. Si rien n&apos;a été tracé, il en donne la raison&#xa0;:</translation>
    </message>
    <message>
        <source>بداية المجال أكبر من نهايته، والبداية هي الخانة اليمنى في سطر المجال؛</source>
        <translation>le début du domaine est plus grand que sa fin (le début est la première case de la ligne du domaine)&#xa0;;</translation>
    </message>
    <message>
        <source>لا قيمة للدالة عند أي نقطة من المجال؛</source>
        <translation>la fonction n&apos;a de valeur en aucun point du domaine&#xa0;;</translation>
    </message>
    <message>
        <source>المنحنى كله خارج العرض، ويذكر التنبيه حينئذ من أين إلى أين تمتد قيم ص؛ فحرّك العرض أو صغّره لتراه.</source>
        <translation>toute la courbe est hors de la vue&#xa0;; le message indique alors de combien à combien vont les valeurs de y. Déplacez la vue ou dézoomez pour la voir.</translation>
    </message>
    <message>
        <source>الأس الكسري لأساس سالب: إذا كان الأس كسرًا مقامه عدد فردي حتى %1، مثل %2 أو %3 أو %4 أو %5 أو %6، أُخذ الجذر الحقيقي كما في الكتاب المدرسي: %7، و%8، و%9. ويُكتب الأس كسرًا (%2) لا عددًا عشريًا مقرّبًا (%10). أما أي أس كسري آخر لأساس سالب، مثل %11 أو %12، فلا قيمة حقيقية له، فتُترك تلك النقاط ويذكرها التنبيه، وكذلك الصفر مرفوعًا إلى أس سالب.</source>
        <translation>Puissance fractionnaire d&apos;une base négative&#xa0;: quand l&apos;exposant est une fraction dont le dénominateur est un nombre impair jusqu&apos;à %1, comme %2, %3, %4, %5 ou %6, on prend la racine réelle, comme dans le manuel&#xa0;: %7, %8 et %9. Écrivez l&apos;exposant sous forme de fraction (%2), et non de décimal arrondi (%10). Toute autre puissance fractionnaire d&apos;une base négative, comme %11 ou %12, n&apos;a pas de valeur réelle&#xa0;: ces points sont laissés de côté et le message le signale, de même que pour zéro élevé à une puissance négative.</translation>
    </message>
    <message>
        <source>وفي الدالة الكسرية إذا وقعت س على القطب تمامًا تابع الرسم من س + 1، فلا يُرسم ما بينهما من المجال، ويذكر التنبيه ذلك الجزء.</source>
        <translation>Pour la fonction rationnelle, quand x tombe exactement sur le pôle, le tracé reprend à x + 1&#xa0;: la partie du domaine entre les deux n&apos;est pas tracée, et le message la signale.</translation>
    </message>
    <message>
        <source>مركز العرض</source>
        <translation>Centre de la vue</translation>
    </message>
    <message>
        <source>تعرض منطقة الرسم نحو خمس وحدات من س وخمس من ص على كل جانب من مركز العرض. في الصف الثاني من أعلى اللوحة خانتان بلا عنوان: اليمنى %1 %2، واليسرى %3 %4.</source>
        <translation>La zone de tracé montre environ cinq unités en x et cinq en y de chaque côté du centre de la vue. La deuxième rangée en haut du panneau contient deux cases sans titre&#xa0;: %1 %2, et %3 %4.</translation>
    </message>
    <message>
        <source>لا يتغير العرض وأنت تكتب فيهما: يأخذ المركز الجديد مكانه عند الضغطة التالية على %1 أو %2، وإلى ذلك الحين تُرسم المنحنيات في العرض السابق. وأول ضغطة على %2 بعد تغيير المركز تمسح الرسم كله قبل أن ترسم المحورين.</source>
        <translation>La vue ne change pas pendant la saisie&#xa0;: le nouveau centre prend effet au prochain appui sur %1 ou %2, et d&apos;ici là les courbes sont tracées dans la vue précédente. Le premier appui sur %2 après un changement de centre efface tout le dessin avant de tracer les axes.</translation>
    </message>
    <message>
        <source>أزرار أعلى اللوحة</source>
        <translation>Boutons en haut du panneau</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>إذا وقفت بالمؤشر على أي زر ظهر وصف قصير لما يفعله. وإذا مررت بالمؤشر فوق منطقة الرسم ظهرت إحداثيات النقطة التي تحته في ركن المنطقة، ولا تدخل في الرسم المنسوخ أو المحفوظ أو المطبوع. وبالزر الأيمن للفأرة فوق منطقة الرسم تظهر قائمة التراجع والإعادة والنسخ والحفظ والطباعة والتكبير والمساعدة.</source>
        <translation>Laissez le pointeur sur un bouton pour voir une courte description de ce qu&apos;il fait. En passant le pointeur sur la zone de tracé, les coordonnées du point situé dessous s&apos;affichent dans un coin de la zone&#xa0;; elles ne font pas partie de l&apos;image copiée, enregistrée ou imprimée. Le bouton droit de la souris sur la zone de tracé ouvre un menu&#xa0;: annuler, rétablir, copier, enregistrer, imprimer, zoomer et aide.</translation>
    </message>
    <message>
        <source>عجلة الفأرة فوق منطقة الرسم تكبّر الرسم وتصغّره حول المؤشر، والسحب بالزر الأيسر يحرّكه، والنقر المزدوج يعيده إلى عرضه الأصلي. وبعد النقر على منطقة الرسم تحرّكه مفاتيح الأسهم، وتعمل عليه اختصارات التكبير والتصغير والعرض الأصلي المذكورة أدناه. وإذا كبُرت النافذة كبُر الرسم معها ليملأها.</source>
        <translation>La molette de la souris sur la zone de tracé zoome et dézoome autour du pointeur, un glisser avec le bouton gauche déplace le dessin, et un double-clic rétablit la vue d&apos;origine. Après un clic sur la zone de tracé, les flèches du clavier la déplacent, et les raccourcis de zoom et de vue d&apos;origine indiqués plus bas agissent sur elle. Quand la fenêtre s&apos;agrandit, le dessin s&apos;agrandit avec elle pour la remplir.</translation>
    </message>
    <message>
        <source>كتابة الأعداد في الخانات</source>
        <translation>Écrire des nombres dans les cases</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>، </source>
        <comment>between examples</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>اختصارات لوحة المفاتيح</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>%1: «%2»، %3.</source>
        <translation>%1 — «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>داخل الخانة ينسخ %1 ما حُدِّد من نصها، وإن لم يُحدَّد شيء نسخ الرسم؛ ويتراجع %2 عن الكتابة فيها.</source>
        <translation>Dans une case, %1 copie le texte sélectionné, ou le dessin si rien n&apos;est sélectionné&#xa0;; %2 y annule la saisie.</translation>
    </message>
    <message>
        <source>%1 و%2: الانتقال إلى الخانة أو الزر التالي أو السابق؛ و%3: الضغط على الزر الذي عليه التركيز.</source>
        <translation>%1 et %2&#xa0;: passer à la case ou au bouton suivant ou précédent&#xa0;; %3&#xa0;: appuyer sur le bouton qui a le focus.</translation>
    </message>
    <message>
        <source>%1 و%2 أو عجلة الفأرة في خانة من خانات الدوال: تزيد قيمتها أو تنقصها واحدًا، ومع %3 عُشرًا، ومع %4 جزءًا من مئة. وما دامت خانة من خانات دالة في التركيز وكل خاناتها أعداد، يظهر منحناها بقيمها الحالية متقطعًا فوق الرسم، ومعه سطر يقول كيف ينتج من منحناها الأصلي، ولا يدخل الرسم حتى يُضغط «رسم». يوقف ذلك «معاينة المنحنى أثناء الكتابة» في قائمة منطقة الرسم، ويُبقي «إظهار المنحنى السابق» فيها المنحنى السابق لكل دالة باهتًا للمقارنة حتى المسح.</source>
        <translation>%1 et %2, ou la molette de la souris, dans une case d&apos;une fonction&#xa0;: augmentent ou diminuent sa valeur d&apos;une unité, d&apos;un dixième avec %3 et d&apos;un centième avec %4. Tant qu&apos;une case d&apos;une fonction a le focus et que toutes ses cases contiennent des nombres, sa courbe avec les valeurs actuelles s&apos;affiche en pointillés par-dessus le dessin, avec une ligne qui explique comment elle s&apos;obtient à partir de sa courbe de référence&#xa0;; elle n&apos;entre dans le dessin qu&apos;après un appui sur «&#xa0;Tracer&#xa0;». «&#xa0;Aperçu de la courbe pendant la saisie&#xa0;» dans le menu de la zone de tracé désactive cet aperçu, et «&#xa0;Afficher la courbe précédente&#xa0;» garde la courbe précédente de chaque fonction en pâle, pour comparer, jusqu&apos;à l&apos;effacement.</translation>
    </message>
    <message>
        <source>«تحدٍّ: طابق المنحنى» في قائمة منطقة الرسم يرسم بالرمادي منحنى دالة معاملاتها مخفية، ويكتب فوق الرسم رقم التحدي: الرقم نفسه يعطي المنحنى نفسه على كل جهاز، فيمكن أن يكتبه المعلم لطلابه. تُكتب المعاملات في خانات الدالة المذكورة ثم يُضغط «تحقق»: تُقبل الصيغ المتكافئة، وإن لم يتطابق المنحنيان قيل أيّ خصائصه صحيحة (الرأس أو المركز، خطا التقارب، الاتجاه، التمدد). «الحل» يعرض المعاملات، و«إنهاء التحدي» يزيل المنحنى الرمادي.</source>
        <translation>«&#xa0;Défi&#xa0;: retrouver la courbe&#xa0;» dans le menu de la zone de tracé trace en gris la courbe d&apos;une fonction dont les coefficients sont cachés, et écrit le numéro du défi au-dessus du dessin&#xa0;: le même numéro donne la même courbe sur tout ordinateur, ce qui permet au professeur de le donner à sa classe. Écrivez les coefficients dans les cases de la fonction indiquée, puis appuyez sur «&#xa0;Vérifier&#xa0;»&#xa0;: les formules équivalentes sont acceptées et, si les courbes ne coïncident pas, on vous dit quelles caractéristiques sont justes (sommet ou centre, asymptotes, sens de variation, dilatation). «&#xa0;Solution&#xa0;» montre les coefficients, et «&#xa0;Terminer le défi&#xa0;» retire la courbe grise.</translation>
    </message>
    <message>
        <source>مع «توقّع الرأس قبل الرسم» يُنقر حيث يُتوقع رأس المنحنى (أو مركز تماثله) قبل الضغط على «رسم»، فيظهر الرأس الحقيقي بجانب التوقع والمسافة بينهما.</source>
        <translation>Avec «&#xa0;Prévoir le sommet avant de tracer&#xa0;», cliquez là où vous attendez le sommet de la courbe (ou son centre de symétrie) avant d&apos;appuyer sur «&#xa0;Tracer&#xa0;»&#xa0;: le vrai sommet s&apos;affiche alors à côté de votre prévision, avec la distance qui les sépare.</translation>
    </message>
    <message>
        <source>حول البرنامج</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>مع «شبكة تملأ العرض» في قائمة منطقة الرسم تمتدّ الشبكة، ما دامت مرسومة، على منطقة الرسم كلها بخطوط فاتحة عند أرقام المحورين، مهما كُبّر العرض أو صُغّر أو حُرّك.</source>
        <translation>Avec «&#xa0;Grille sur toute la vue&#xa0;» dans le menu de la zone de dessin, la grille, tant qu&apos;elle est tracée, s&apos;étend sur toute la zone de dessin en lignes claires aux nombres des axes, que la vue soit agrandie, réduite ou déplacée.</translation>
    </message>
    <message>
        <source>تقبل كل خانة عددًا أو عبارة حسابية، وتُقرأ الخانة من جديد كلما احتاج إليها الرسم. وأنت تكتب في الخانة يتحرك النص داخلها ليظهر موضع الكتابة، وتبقى الخانة في مكانها لا تغطي ما يجاورها. وإذا وقفت بالمؤشر على صيغة ظهرت بالقيم المكتوبة في خاناتها:</source>
        <translation>Chaque case accepte un nombre ou une expression, et elle est relue chaque fois que le tracé en a besoin. Pendant la saisie, le texte se déplace dans la case pour montrer où vous écrivez, et la case reste à sa place sans couvrir ses voisines. Laissez le pointeur sur une formule pour la voir avec les valeurs écrites dans ses cases&#xa0;:</translation>
    </message>
    <message>
        <source>ويكتب البرنامج النقطة (س، ص) بالإحداثي السيني أولًا في اتجاه قراءة الترميز المختار: من اليمين في الترميزات التي تُقرأ صيغها من اليمين، ومن اليسار في ترميزي «الخليج» و«المغرب العربي»، وكذلك الفترة. ويُكتب العدد الدقيق عددًا صحيحًا أو كسرًا عشريًا منتهيًا أو كسرًا مثل ١/٣، وغيره تقريبًا بعشرة أرقام معنوية بعد العلامة ≈، وتبقى إشارة السالب على يسار أرقامه في كل اتجاه.</source>
        <translation>Le programme écrit un point (x&#xa0;; y) avec x en premier, depuis la gauche, comme on lit le français&#xa0;; en arabe il suit la notation choisie&#xa0;: depuis la droite dans les notations dont les formules se lisent de droite à gauche, depuis la gauche dans celles du Golfe et du Maghreb, et de même pour les intervalles. Un nombre exact s&apos;écrit entier, en décimal fini ou en fraction comme 1/3&#xa0;; tout autre approximativement, à dix chiffres significatifs après ≈&#xa0;; le signe moins reste à gauche de ses chiffres dans tous les sens.</translation>
    </message>
    <message>
        <source>%1 ينقل التركيز من اللوحة إلى منطقة الرسم ثم يعيده إلى حيث كان، و%2 أو زر القائمة يفتح قائمة ما عليه التركيز، وقائمة منطقة الرسم من الأزرار.</source>
        <translation>%1 fait passer le focus du panneau à la zone de dessin puis le ramène où il était&#xa0;; %2 ou la touche Menu ouvre le menu de ce qui a le focus, et celui de la zone de dessin depuis un bouton.</translation>
    </message>
    <message>
        <source>النقر على منحنى مرسوم أو قربه، أو %1 في منطقة الرسم لآخر منحنى رُسم، يتتبّعه: تقف علامة على أقرب نقطة رُسمت منه، ويكتب مربع الإحداثيات س وص تلك النقطة كما حسبهما الرسم. السهمان الأيمن والأيسر ينقلانها عمود نقاط من الشاشة (ومع %2 عشرة، ومع %3 وحدة كاملة من س)، و%4 و%5 إلى أول المنحنى وآخره، والسهمان الأعلى والأسفل إلى النقطة المهمة التالية أو السابقة (الرأس أو المركز ونقاط التقاطع والقيم القصوى ونقاط الانقلاب وجوار خط التقارب الرأسي) ويُذكر اسمها، و%6 أو Page Up إلى المنحنى التالي وPage Down إلى السابق، و%7 ينهي التتبّع.</source>
        <translation>Un clic sur une courbe tracée, ou près d&apos;elle, ou %1 dans la zone de dessin pour la dernière courbe tracée, la suit&#xa0;: une marque se place sur le point tracé le plus proche, et le cadre des coordonnées affiche x et y de ce point tels que le tracé les a calculés. Les flèches gauche et droite déplacent la marque d&apos;une colonne de pixels de l&apos;écran (de dix avec %2, d&apos;une unité entière de x avec %3), %4 et %5 au début et à la fin de la courbe, les flèches haut et bas au point remarquable suivant ou précédent (sommet ou centre, intersections, extremums, points d&apos;inflexion, près d&apos;une asymptote verticale), qui est nommé, %6 ou Page Up à la courbe suivante et Page Down à la précédente, et %7 arrête le suivi.</translation>
    </message>
    <message>
        <source>«النطق» في قائمة منطقة الرسم يقرأ بصوت سطح المكتب نتيجة كل رسم وكل تنبيه، والتراجع والإعادة، والقيمة عند س، وكل خطوة من تتبّع المنحنى، وسطر التحويل بعد أن تهدأ كتابة المعامل. يعمل من تلقاء نفسه ما دام قارئ شاشة يعمل، ويبقى البرنامج كما هو إن لم يكن في النظام صوت.</source>
        <translation>«النطق» (Synthèse vocale) dans le menu de la zone de dessin lit à voix haute, avec la voix du bureau, le résultat de chaque tracé et de chaque avis, l&apos;annulation et le rétablissement, la valeur en un x, chaque pas du suivi d&apos;une courbe, et la ligne de transformation une fois la saisie d&apos;un coefficient terminée. Elle s&apos;active d&apos;elle-même tant qu&apos;un lecteur d&apos;écran fonctionne, et le programme fonctionne comme avant si le système n&apos;a pas de voix.</translation>
    </message>
    <message>
        <source>مع «صوت المنحنى» في قائمة منطقة الرسم تُسمع كل نقطة يقف عليها التتبّع: نغمة قصيرة تعلو مع ص وتنتقل من الأذن اليسرى إلى اليمنى مع س، أخشن تحت محور السينات، ومعها نقرة عند النقطة المهمة؛ و%1 في منطقة الرسم يُسمع المنحنى كله من يسار العرض إلى يمينه في ثلاث ثوانٍ، صامتًا حيث لا نقطة منه في العرض. ويكون مشغّلًا من تلقاء نفسه مع قارئ الشاشة.</source>
        <translation>Avec « صوت المنحنى » (Son de la courbe) dans le menu de la zone de dessin, chaque point où s&apos;arrête le suivi s&apos;entend : une note brève qui monte avec y et passe de l&apos;oreille gauche à l&apos;oreille droite avec x, plus rauque sous l&apos;axe des abscisses, avec un clic à un point remarquable ; %1 dans la zone de dessin fait entendre toute la courbe de la gauche de la vue à sa droite en trois secondes, muette là où elle n&apos;est pas dans la vue. Il est activé de lui-même quand un lecteur d&apos;écran fonctionne.</translation>
    </message>
</context>
<context>
    <name>KeyFeatures</name>
    <message>
        <source>لا قيمة حقيقية للدالة عند أي عدد س، فلا منحنى لها</source>
        <translation>La fonction n’a de valeur réelle en aucun nombre x, elle n’a donc pas de courbe</translation>
    </message>
    <message>
        <source>الدالة ثابتة، ومنحناها مستقيم أفقي: د(س) = %1</source>
        <translation>La fonction est constante et sa courbe est une droite horizontale&#xa0;: f(x) = %1</translation>
    </message>
    <message>
        <source>المنحنى مستقيم: د(س) = %1</source>
        <translation>La courbe est une droite&#xa0;: f(x) = %1</translation>
    </message>
    <message>
        <source>المنحنى قطع مكافئ</source>
        <translation>La courbe est une parabole</translation>
    </message>
    <message>
        <source>المنحنى منحنى دالة من الدرجة الثالثة</source>
        <translation>La courbe est celle d’une fonction du troisième degré</translation>
    </message>
    <message>
        <source>المنحنى قطع زائد</source>
        <translation>La courbe est une hyperbole</translation>
    </message>
    <message>
        <source>المنحنى نصفا مستقيمين يلتقيان في الرأس</source>
        <translation>La courbe est formée de deux demi-droites qui se rejoignent au sommet</translation>
    </message>
    <message>
        <source>المنحنى منحنى قوة أسها %1</source>
        <translation>La courbe est celle d’une puissance d’exposant %1</translation>
    </message>
    <message>
        <source>المنحنى منحنى كثيرة حدود من الدرجة %1</source>
        <translation>La courbe est celle d’un polynôme de degré %1</translation>
    </message>
    <message>
        <source>الدالة مجموع قوى للمتغير س، ليست أسسها كلها أعدادًا صحيحة موجبة</source>
        <translation>La fonction est une somme de puissances de x dont les exposants ne sont pas tous des entiers positifs</translation>
    </message>
    <message>
        <source>%1، لأن %2</source>
        <translation>%1, car %2</translation>
    </message>
    <message>
        <source> و</source>
        <comment>between the reasons a curve is what it is</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>%1: د(س) = %2</source>
        <translation>%1&#xa0;: f(x) = %2</translation>
    </message>
    <message>
        <source>، </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>مجال التعريف: %1</source>
        <translation>Domaine de définition&#xa0;: %1</translation>
    </message>
    <message>
        <source>المجال المرسوم: %1</source>
        <translation>Intervalle tracé&#xa0;: %1</translation>
    </message>
    <message>
        <source>المنحنى على محور السينات: د(س) = ٠ لكل س من مجال التعريف.</source>
        <translation>La courbe est sur l’axe des abscisses&#xa0;: f(x) = 0 pour tout x du domaine de définition.</translation>
    </message>
    <message>
        <source>لا يقطع المنحنى محور السينات.</source>
        <translation>La courbe ne coupe pas l’axe des abscisses.</translation>
    </message>
    <message>
        <source>يقطع المنحنى محور السينات في %1</source>
        <translation>La courbe coupe l’axe des abscisses en %1</translation>
    </message>
    <message>
        <source>يقطع المنحنى محور الصادات في %1</source>
        <translation>La courbe coupe l’axe des ordonnées en %1</translation>
    </message>
    <message>
        <source>لا يقطع المنحنى محور الصادات، فالعدد ٠ ليس من مجال التعريف.</source>
        <translation>La courbe ne coupe pas l’axe des ordonnées, car 0 n’appartient pas au domaine de définition.</translation>
    </message>
    <message>
        <source>الرأس: %1</source>
        <translation>Sommet&#xa0;: %1</translation>
    </message>
    <message>
        <source>مركز التناظر: %1</source>
        <translation>Centre de symétrie&#xa0;: %1</translation>
    </message>
    <message>
        <source>محور التناظر: %1</source>
        <translation>Axe de symétrie&#xa0;: %1</translation>
    </message>
    <message>
        <source>محورا التناظر: %1</source>
        <translation>Axes de symétrie&#xa0;: %1</translation>
    </message>
    <message>
        <source>ليس للمنحنى محور تناظر ولا مركز تناظر.</source>
        <translation>La courbe n’a ni axe ni centre de symétrie.</translation>
    </message>
    <message>
        <source>نقطة الانقلاب: %1</source>
        <translation>Point d’inflexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>نقاط الانقلاب: %1</source>
        <translation>Points d’inflexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>خط تقارب رأسي: %1</source>
        <translation>Asymptote verticale&#xa0;: %1</translation>
    </message>
    <message>
        <source>خط تقارب أفقي: %1</source>
        <translation>Asymptote horizontale&#xa0;: %1</translation>
    </message>
    <message>
        <source>خط تقارب مائل: %1</source>
        <translation>Asymptote oblique&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 عند %2</source>
        <comment>an asymptote towards an infinity</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>ليس للمنحنى خطوط تقارب.</source>
        <translation>La courbe n’a pas d’asymptote.</translation>
    </message>
    <message>
        <source>المدى: %1</source>
        <translation>Ensemble image&#xa0;: %1</translation>
    </message>
    <message>
        <source> وعلى </source>
        <comment>between intervals</comment>
        <translation> et sur </translation>
    </message>
    <message>
        <source>الدالة متزايدة على %1</source>
        <translation>La fonction est croissante sur %1</translation>
    </message>
    <message>
        <source>الدالة متناقصة على %1</source>
        <translation>La fonction est décroissante sur %1</translation>
    </message>
    <message>
        <source>الدالة ثابتة على %1</source>
        <translation>La fonction est constante sur %1</translation>
    </message>
    <message>
        <source>ليس للدالة قيم قصوى.</source>
        <translation>La fonction n’a pas d’extremum.</translation>
    </message>
    <message>
        <source>قيمة عظمى مطلقة %1 عند س = %2%3</source>
        <translation>Maximum absolu %1 en x = %2%3</translation>
    </message>
    <message>
        <source>قيمة عظمى محلية %1 عند س = %2%3</source>
        <translation>Maximum local %1 en x = %2%3</translation>
    </message>
    <message>
        <source>قيمة صغرى مطلقة %1 عند س = %2%3</source>
        <translation>Minimum absolu %1 en x = %2%3</translation>
    </message>
    <message>
        <source>قيمة صغرى محلية %1 عند س = %2%3</source>
        <translation>Minimum local %1 en x = %2%3</translation>
    </message>
    <message>
        <source>، عند طرف المجال</source>
        <translation>, à une borne du domaine</translation>
    </message>
    <message>
        <source>الدالة زوجية: منحناها متماثل حول محور الصادات.</source>
        <translation>La fonction est paire&#xa0;: sa courbe est symétrique par rapport à l’axe des ordonnées.</translation>
    </message>
    <message>
        <source>الدالة فردية: منحناها متماثل حول نقطة الأصل.</source>
        <translation>La fonction est impaire&#xa0;: sa courbe est symétrique par rapport à l’origine.</translation>
    </message>
    <message>
        <source>الدالة زوجية وفردية معًا، فهي الدالة الصفرية.</source>
        <translation>La fonction est à la fois paire et impaire, c’est donc la fonction nulle.</translation>
    </message>
    <message>
        <source>الدالة ليست زوجية ولا فردية.</source>
        <translation>La fonction n’est ni paire ni impaire.</translation>
    </message>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>إشارة د′(س)</source>
        <translation>Signe de f′(x)</translation>
    </message>
    <message>
        <source>تغيّرات د(س)</source>
        <translation>Variations de f(x)</translation>
    </message>
    <message>
        <source>لا قيمة للدالة عند س = %1</source>
        <translation>la fonction n’a pas de valeur en x = %1</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تبقى د(س) = %3</source>
        <translation>de x = %1 à x = %2, f(x) reste égale à %3</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتزايد د(س) من %3 إلى %4</source>
        <translation>de x = %1 à x = %2, f(x) croît de %3 à %4</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتناقص د(س) من %3 إلى %4</source>
        <translation>de x = %1 à x = %2, f(x) décroît de %3 à %4</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتزايد د(س)</source>
        <translation>de x = %1 à x = %2, f(x) croît</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتناقص د(س)</source>
        <translation>de x = %1 à x = %2, f(x) décroît</translation>
    </message>
    <message>
        <source>؛ </source>
        <comment>between the sentences of the table in words</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;تغيّرت بعد آخر رسم لهذه الدالة:&lt;/b&gt; %1. الخصائص هنا للقيم التي رُسم بها المنحنى، لا لما في الخانات الآن.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Modifié depuis le dernier tracé de cette fonction&#xa0;:&lt;/b&gt; %1. Les propriétés indiquées ici sont celles des valeurs avec lesquelles la courbe a été tracée, pas de ce que contiennent les cases maintenant.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;توقف الرسم قبل أن يحتاج إلى %1، فلا تُعرف خصائص المنحنى.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le tracé s’est arrêté avant d’avoir besoin de %1, les propriétés de la courbe ne sont donc pas connues.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>جدول التغيرات</source>
        <translation>Tableau de variations</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>الحقل «%1» مفقود أو من نوع غير صحيح</source>
        <translation>le champ «&#xa0;%1&#xa0;» est absent ou d&apos;un type incorrect</translation>
    </message>
    <message>
        <source>قيمة الحقل «%1» خارج المدى المسموح</source>
        <translation>la valeur du champ «&#xa0;%1&#xa0;» est hors de l&apos;intervalle permis</translation>
    </message>
    <message>
        <source>الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت</source>
        <translation>le fichier est plus gros qu&apos;une leçon ne peut l&apos;être&#xa0;; la limite est de %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>ليس نص درس سليمًا: النص تالف عند الموضع %1</source>
        <translation>ce n&apos;est pas un texte de leçon valide&#xa0;: le texte est endommagé à la position %1</translation>
    </message>
    <message>
        <source>حُفظ الدرس بإصدار أحدث من كورفيستا (صيغة الدرس %1، وهذا الإصدار يقرأ حتى %2)؛ افتحه بإصدار أحدث</source>
        <translation>la leçon a été enregistrée par une version plus récente de Korvesta (format de leçon %1, cette version lit jusqu&apos;au format %2)&#xa0;; ouvrez-la avec une version plus récente</translation>
    </message>
    <message>
        <source>ليس نص درس: النص سليم لكنه لا يحمل حقول درس</source>
        <translation>ce n&apos;est pas une leçon&#xa0;: le texte est correct, mais il ne contient pas les champs d&apos;une leçon</translation>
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
    <message>
        <source>لا يمكن رسم ما فيه من جديد: %1</source>
        <translation>son contenu ne peut pas être redessiné : %1</translation>
    </message>
    <message>
        <source>تعذّر رسم الصورة من جديد: %1</source>
        <translation>Le dessin n’a pas pu être redessiné : %1</translation>
    </message>
    <message>
        <source>تراجع</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>إعادة</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>%1. لا منحنى في الرسم.</source>
        <translation>%1. Aucune courbe dans le dessin.</translation>
    </message>
    <message>
        <source>%1. عدد المنحنيات في الرسم: %2.</source>
        <translation>%1. Courbes dans le dessin&#xa0;: %2.</translation>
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
    <name>Notation</name>
    <message>
        <source>كما صُمّمت النافذة</source>
        <translation>Comme la fenêtre d’origine</translation>
    </message>
    <message>
        <source>المشرق</source>
        <translation>Machrek</translation>
    </message>
    <message>
        <source>الأردن وفلسطين</source>
        <translation>Jordanie et Palestine</translation>
    </message>
    <message>
        <source>الخليج</source>
        <translation>Golfe</translation>
    </message>
    <message>
        <source>المغرب العربي</source>
        <translation>Maghreb</translation>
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
    <name>Overlays</name>
    <message>
        <source>رسم الشبكة</source>
        <translation>Tracer la grille</translation>
    </message>
    <message>
        <source>مسح الشبكة</source>
        <translation>Effacer la grille</translation>
    </message>
    <message>
        <source>رسم المحاور</source>
        <translation>Tracer les axes</translation>
    </message>
    <message>
        <source>مسح المحاور</source>
        <translation>Effacer les axes</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>تراجع</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>يلغي آخر عملية على الرسم (رسم منحنى أو الشبكة أو المحاور أو المسح أو تغيير لون)، فيعود الرسم والأزرار كما كانت قبلها</source>
        <translation>annule la dernière opération sur le dessin (tracé d&apos;une courbe, de la grille ou des axes, effacement ou changement de couleur)&#xa0;: le dessin et les boutons reviennent à leur état d&apos;avant</translation>
    </message>
    <message>
        <source>إعادة</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>يعيد آخر عملية أُلغيت بالتراجع</source>
        <translation>rétablit la dernière opération annulée</translation>
    </message>
    <message>
        <source>نسخ الرسم</source>
        <translation>Copier le dessin</translation>
    </message>
    <message>
        <source>ينسخ الرسم إلى الحافظة صورةً تُلصق في برامج أخرى</source>
        <translation>copie le dessin dans le presse-papiers, comme une image à coller dans d&apos;autres programmes</translation>
    </message>
    <message>
        <source>حفظ الرسم كصورة…</source>
        <translation>Enregistrer le dessin comme image…</translation>
    </message>
    <message>
        <source>يحفظ الرسم في ملف صورة: PNG بدقة الشاشة أو ضعفها أو أربعة أضعافها، أو JPEG أو BMP، أو رسمًا متجهًا SVG</source>
        <translation>enregistre le dessin dans un fichier image&#xa0;: PNG à la résolution de l&apos;écran, au double ou au quadruple, JPEG ou BMP, ou dessin vectoriel SVG</translation>
    </message>
    <message>
        <source>طباعة…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>يطبع الرسم على ورقة أو في ملف PDF</source>
        <translation>imprime le dessin sur papier ou dans un fichier PDF</translation>
    </message>
    <message>
        <source>ورقة عمل…</source>
        <translation>Fiche d&apos;exercices…</translation>
    </message>
    <message>
        <source>يطبع ورقة عمل على ورقة A4 بالمقياس الحقيقي، فيها سطور للاسم والصف والتاريخ والمحوران مرقّمان وصيغ الدوال: الرسم كما هو، أو شبكة فارغة يرسم عليها الطالب، أو ورقة الحل</source>
        <translation>imprime une fiche d&apos;exercices sur papier A4 à l&apos;échelle réelle, avec des lignes pour le nom, la classe et la date, des axes gradués et les formules des fonctions&#xa0;: le dessin tel quel, une grille vierge sur laquelle l&apos;élève trace, ou le corrigé</translation>
    </message>
    <message>
        <source>حفظ الدرس</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>يحفظ الدرس في ملف: نصوص المربعات والألوان والرسم كما هو والتكبير والتحريك، ليُفتح ثانيةً كما كان</source>
        <translation>enregistre la leçon dans un fichier&#xa0;: le texte des cases, les couleurs, le dessin tel quel, le zoom et le déplacement, pour la rouvrir telle qu&apos;elle était</translation>
    </message>
    <message>
        <source>فتح درس</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>يفتح درسًا محفوظًا فيعود كل شيء كما حُفظ: نصوص المربعات والألوان والرسم والتكبير والتحريك</source>
        <translation>ouvre une leçon enregistrée, et tout revient comme au moment de l&apos;enregistrement&#xa0;: le texte des cases, les couleurs, le dessin, le zoom et le déplacement</translation>
    </message>
    <message>
        <source>خصائص الدالة</source>
        <translation>Propriétés de la fonction</translation>
    </message>
    <message>
        <source>يعرض خصائص كل منحنى مرسوم كما رُسم: مجال التعريف ونقاط التقاطع مع المحورين والرأس أو المركز ومحور التناظر وخطوط التقارب والمدى والتزايد والتناقص والقيم القصوى والزوجية وجدول التغيرات</source>
        <translation>affiche les propriétés de chaque courbe tracée, telle qu&apos;elle a été tracée&#xa0;: domaine de définition, points d&apos;intersection avec les axes, sommet ou centre et axe de symétrie, asymptotes, ensemble des valeurs, sens de variation, extremums, parité et tableau de variations</translation>
    </message>
    <message>
        <source>جدول القيم</source>
        <translation>Tableau de valeurs</translation>
    </message>
    <message>
        <source>يحسب قيم دالة من بداية وبخطوة وعدد تختارها، كما يحسبها الرسم، وينسخ الجدول إلى الحافظة</source>
        <translation>calcule les valeurs d&apos;une fonction à partir d&apos;un début, avec un pas et un nombre de valeurs au choix, comme le tracé les calcule, et copie le tableau dans le presse-papiers</translation>
    </message>
    <message>
        <source>قيمة عند س…</source>
        <translation>Valeur en x…</translation>
    </message>
    <message>
        <source>يسأل عن قيمة س (عدد أو عملية حسابية) ويعرض ص عندها لكل منحنى مرسوم كما حسبها الرسم، أو «غير معرّفة» أو «خارج المجال»</source>
        <translation>demande une valeur de x (un nombre ou une expression) et affiche y en ce point pour chaque courbe tracée, tel que le tracé l&apos;a calculé, ou «&#xa0;non définie&#xa0;» ou «&#xa0;hors du domaine&#xa0;»</translation>
    </message>
    <message>
        <source>تكبير</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>يكبّر الرسم مرتين حول وسط منطقة الرسم</source>
        <translation>agrandit le dessin deux fois autour du milieu de la zone de tracé</translation>
    </message>
    <message>
        <source>تصغير</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>يصغّر الرسم إلى النصف حول وسط منطقة الرسم</source>
        <translation>réduit le dessin de moitié autour du milieu de la zone de tracé</translation>
    </message>
    <message>
        <source>العرض الأصلي</source>
        <translation>Vue d&apos;origine</translation>
    </message>
    <message>
        <source>يعيد الرسم إلى عرضه الأصلي قبل كل تكبير وتحريك، وكذلك النقر المزدوج على منطقة الرسم</source>
        <translation>ramène le dessin à sa vue d&apos;origine, avant tout zoom et tout déplacement&#xa0;; un double-clic sur la zone de tracé fait de même</translation>
    </message>
    <message>
        <source>مساعدة</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>يفتح هذه المساعدة</source>
        <translation>ouvre cette aide</translation>
    </message>
    <message>
        <source>حول كورفيستا</source>
        <translation>À propos de Korvesta</translation>
    </message>
    <message>
        <source>يعرض إصدار البرنامج ورخصته</source>
        <translation>affiche la version du programme et sa licence</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>ينهي البرنامج في الحال كزر «انهاء»، ولو في أثناء الرسم</source>
        <translation>quitte le programme aussitôt, comme le bouton «&#xa0;Quitter&#xa0;», même pendant un tracé</translation>
    </message>
    <message>
        <source>استعادة الرسم السابق</source>
        <translation>Restaurer le dessin précédent</translation>
    </message>
    <message>
        <source>يعيد ما كان في النافذة حين انتهى البرنامج آخر مرة، ولو انتهى فجأة: الرسم والمربعات والألوان والتكبير والتحريك</source>
        <translation>Rétablit ce que la fenêtre contenait à la dernière fin du programme, même soudaine : le dessin, les cases, les couleurs, le zoom et le déplacement</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>صورة PNG بدقة الشاشة (*.png)</source>
        <translation>Image PNG à la résolution de l&apos;écran (*.png)</translation>
    </message>
    <message>
        <source>صورة PNG بضعف دقة الشاشة (*.png)</source>
        <translation>Image PNG au double de la résolution de l&apos;écran (*.png)</translation>
    </message>
    <message>
        <source>صورة PNG بأربعة أضعاف دقة الشاشة (*.png)</source>
        <translation>Image PNG au quadruple de la résolution de l&apos;écran (*.png)</translation>
    </message>
    <message>
        <source>صورة JPEG (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>صورة BMP (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>رسم متجه SVG (*.svg)</source>
        <translation>Dessin vectoriel SVG (*.svg)</translation>
    </message>
    <message>
        <source>المجلد:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>اسم الملف:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>حفظ</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>فتح</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>المجلد الذي يحويه غير موجود</source>
        <translation>le dossier qui doit le contenir n&apos;existe pas</translation>
    </message>
    <message>
        <source>يوجد مجلد بهذا الاسم</source>
        <translation>il existe un dossier de ce nom</translation>
    </message>
    <message>
        <source>القرص الذي يحويه للقراءة فقط</source>
        <translation>le disque qui le contient est en lecture seule</translation>
    </message>
    <message>
        <source>لا مساحة كافية على القرص</source>
        <translation>il n&apos;y a pas assez de place sur le disque</translation>
    </message>
    <message>
        <source>لا يُسمح بالكتابة في هذا المجلد</source>
        <translation>l&apos;écriture dans ce dossier n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>تعذّرت الكتابة فيه</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
    <message>
        <source>في آخر اسم الملف أو قبل امتداده مسافة؛ احذفها</source>
        <translation>il y a une espace à la fin du nom du fichier ou juste avant son extension&#xa0;; supprimez-la</translation>
    </message>
    <message>
        <source>اسم الملف أطول مما يسمح به نظام الملفات: %1 بايت، والحد %2؛ اختر اسمًا أقصر</source>
        <translation>le nom du fichier est plus long que ne le permet le système de fichiers&#xa0;: %1&#xa0;octets, pour une limite de %2&#xa0;; choisissez un nom plus court</translation>
    </message>
    <message>
        <source>تعذّر حفظ الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier est resté tel quel, et rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر فتح الدرس «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;ouvrir la leçon «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الدرس في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer la leçon dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier est resté tel quel, et rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الدرس في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer la leçon dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>درس كورفيستا (*.%1)</source>
        <translation>Leçon Korvesta (*.%1)</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;imprimer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier est resté tel quel, et rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;imprimer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر تحويل الرسم إلى هذا النوع من الصور</source>
        <translation>le dessin n&apos;a pas pu être converti dans ce type d&apos;image</translation>
    </message>
</context>
<context>
    <name>PictureRender</name>
    <message>
        <source>و%1 منحنيات أخرى</source>
        <comment>two or more</comment>
        <translation>et %1 autres courbes</translation>
    </message>
    <message>
        <source>رسم من كورفيستا</source>
        <translation>Dessin réalisé avec Korvesta</translation>
    </message>
    <message>
        <source>الاسم: %1    الصف: %2    التاريخ: %2</source>
        <translation>Nom&#xa0;: %1    Classe&#xa0;: %2    Date&#xa0;: %2</translation>
    </message>
    <message>
        <source>ورقة عمل: ارسم منحنى كل دالة من الدوال الآتية</source>
        <translation>Fiche d’exercices&#xa0;: tracer la courbe de chacune des fonctions suivantes</translation>
    </message>
    <message>
        <source>ورقة عمل: الحل</source>
        <translation>Fiche d’exercices&#xa0;: corrigé</translation>
    </message>
    <message>
        <source>ورقة عمل</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>%1    المجال %2</source>
        <translation>%1    domaine %2</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>تعذّر حفظ الجلسة في الملف «%1»: %2</source>
        <translation>La session n’a pas pu être gardée dans le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Transformation</name>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>انسحاب أفقي %1 إلى اليمين</source>
        <translation>translation horizontale de %1 vers la droite</translation>
    </message>
    <message>
        <source>انسحاب أفقي %1 إلى اليسار</source>
        <translation>translation horizontale de %1 vers la gauche</translation>
    </message>
    <message>
        <source>انسحاب رأسي %1 إلى الأعلى</source>
        <translation>translation verticale de %1 vers le haut</translation>
    </message>
    <message>
        <source>انسحاب رأسي %1 إلى الأسفل</source>
        <translation>translation verticale de %1 vers le bas</translation>
    </message>
    <message>
        <source>تمدد رأسي بمعامل %1</source>
        <translation>dilatation verticale de rapport %1</translation>
    </message>
    <message>
        <source>تضييق رأسي بمعامل %1</source>
        <translation>contraction verticale de rapport %1</translation>
    </message>
    <message>
        <source>انعكاس في محور السينات</source>
        <translation>symétrie par rapport à l’axe des abscisses</translation>
    </message>
    <message>
        <source>تمدد أفقي بمعامل %1</source>
        <translation>dilatation horizontale de rapport %1</translation>
    </message>
    <message>
        <source>تضييق أفقي بمعامل %1</source>
        <translation>contraction horizontale de rapport %1</translation>
    </message>
    <message>
        <source>انعكاس في محور الصادات</source>
        <translation>symétrie par rapport à l’axe des ordonnées</translation>
    </message>
    <message>
        <source>انعكاس في محور الصادات (لا يغيّر المنحنى لأن %1)</source>
        <translation>symétrie par rapport à l’axe des ordonnées (qui ne change pas la courbe, car %1)</translation>
    </message>
    <message>
        <source>لا نقاط للمنحنى، لأن %1</source>
        <translation>La courbe n’a aucun point, car %1</translation>
    </message>
    <message>
        <source>مستقيم أفقي ص = %1، لأن %2</source>
        <translation>Une droite horizontale y = %1, car %2</translation>
    </message>
    <message>
        <source>ص = %1</source>
        <translation>y = %1</translation>
    </message>
    <message>
        <source>المنحنى الأصلي %1 نفسه، دون تحويل</source>
        <translation>La courbe de référence %1 elle-même, sans transformation</translation>
    </message>
    <message>
        <source>%1، فالمنحنى هو الأصلي نفسه</source>
        <translation>%1, donc la courbe est la courbe de référence elle-même</translation>
    </message>
    <message>
        <source>من %1: %2</source>
        <translation>À partir de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>الأس صفر</source>
        <translation>l’exposant est nul</translation>
    </message>
    <message>
        <source>المعامل أمام القوس صفر</source>
        <translation>le coefficient devant la parenthèse est nul</translation>
    </message>
    <message>
        <source>معامل س داخل القوس صفر</source>
        <translation>le coefficient de x dans la parenthèse est nul</translation>
    </message>
    <message>
        <source>البسط صفر</source>
        <translation>le numérateur est nul</translation>
    </message>
    <message>
        <source>المعامل أمام القيمة المطلقة صفر</source>
        <translation>le coefficient devant la valeur absolue est nul</translation>
    </message>
    <message>
        <source>معامل س داخل القيمة المطلقة صفر</source>
        <translation>le coefficient de x dans la valeur absolue est nul</translation>
    </message>
    <message>
        <source>الدرجة الأولى</source>
        <translation>degré 1</translation>
    </message>
    <message>
        <source>الدرجة الثانية</source>
        <translation>degré 2</translation>
    </message>
    <message>
        <source>الدرجة الثالثة</source>
        <translation>degré 3</translation>
    </message>
    <message>
        <source>الدرجة الرابعة</source>
        <translation>degré 4</translation>
    </message>
    <message>
        <source>الدرجة الخامسة</source>
        <translation>degré 5</translation>
    </message>
    <message>
        <source>الدرجة السادسة</source>
        <translation>degré 6</translation>
    </message>
    <message>
        <source>الدرجة السابعة</source>
        <translation>degré 7</translation>
    </message>
    <message>
        <source>الدرجة الثامنة</source>
        <translation>degré 8</translation>
    </message>
    <message>
        <source>الدرجة التاسعة</source>
        <translation>degré 9</translation>
    </message>
    <message>
        <source>الدرجة العاشرة</source>
        <translation>degré 10</translation>
    </message>
    <message>
        <source>الدرجة %1</source>
        <translation>degré %1</translation>
    </message>
    <message>
        <source>الدالة الصفرية: ص = %1</source>
        <translation>La fonction nulle&#xa0;: y = %1</translation>
    </message>
    <message>
        <source>ليست كثيرة حدود، لأن الأس %1 ليس عددًا صحيحًا غير سالب: ص = %2</source>
        <translation>Ce n’est pas un polynôme, car l’exposant %1 n’est pas un entier naturel&#xa0;: y = %2</translation>
    </message>
    <message>
        <source>دالة ثابتة، كثيرة حدود من الدرجة صفر: ص = %1</source>
        <translation>Une fonction constante, polynôme de degré zéro&#xa0;: y = %1</translation>
    </message>
    <message>
        <source>%1 (دالة خطية)</source>
        <translation>%1 (fonction affine)</translation>
    </message>
    <message>
        <source>%1 (دالة تربيعية)</source>
        <translation>%1 (fonction du second degré)</translation>
    </message>
    <message>
        <source>%1 (دالة تكعيبية)</source>
        <translation>%1 (fonction du troisième degré)</translation>
    </message>
    <message>
        <source>كثيرة حدود من %1، حدودها: ص = %2</source>
        <translation>Un polynôme de %1, de termes&#xa0;: y = %2</translation>
    </message>
    <message>
        <source>%1 وحدة</source>
        <comment>less than one unit</comment>
        <translation>%1 unité</translation>
    </message>
    <message numerus="yes">
        <source>%n وحدة</source>
        <comment>a whole number of units</comment>
        <translation>
            <numerusform>%n unité</numerusform>
            <numerusform>%n unités</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 وحدة</source>
        <comment>between one and two units</comment>
        <translation>%1 unité</translation>
    </message>
    <message>
        <source>%1 وحدة</source>
        <comment>more than two units, not whole</comment>
        <translation>%1 unités</translation>
    </message>
    <message>
        <source>مستقيم أفقي ص = %1 ما عدا نقطته عند س = %2، لأن %3</source>
        <translation>Une droite horizontale y = %1 privée de son point en x = %2, car %3</translation>
    </message>
    <message>
        <source>نصف مستقيم أفقي ص = %1 حيث %2، لأن %3</source>
        <translation>Une demi-droite horizontale y = %1 pour %2, car %3</translation>
    </message>
    <message>
        <source>%1، ثم %2</source>
        <translation>%1, puis %2</translation>
    </message>
</context>
<context>
    <name>VertexPrediction</name>
    <message>
        <source>س = %1، ص = %2</source>
        <translation>x = %1&#xa0;; y = %2</translation>
    </message>
</context>
<context>
    <name>korvesta::AxisNumbersOverlay</name>
    <message>
        <source>أرقام المحاور</source>
        <translation>Graduations des axes</translation>
    </message>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
</context>
<context>
    <name>korvesta::ChallengeView</name>
    <message>
        <source>المنحنى المطلوب</source>
        <translation>Courbe à retrouver</translation>
    </message>
    <message>
        <source>تحدٍّ: طابق المنحنى</source>
        <translation>Défi&#xa0;: retrouver la courbe</translation>
    </message>
    <message>
        <source>تحقق</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>الحل</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>التحدي</source>
        <translation>Défi</translation>
    </message>
    <message>
        <source>تحدٍّ رقم</source>
        <translation>Défi n°</translation>
    </message>
    <message>
        <source>رقم التحدي</source>
        <translation>Numéro du défi</translation>
    </message>
    <message>
        <source>الرقم نفسه يعطي المنحنى نفسه على كل جهاز: اكتب رقمًا آخر لتحدٍّ آخر</source>
        <translation>Le même numéro donne la même courbe sur tout ordinateur&#xa0;: écrivez un autre numéro pour un autre défi</translation>
    </message>
    <message>
        <source>تحدٍّ جديد</source>
        <translation>Nouveau défi</translation>
    </message>
    <message>
        <source>إنهاء التحدي</source>
        <translation>Terminer le défi</translation>
    </message>
    <message>
        <source>طابق المنحنى الرمادي بـ«%1»</source>
        <translation>Retrouvez la courbe grise avec la «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>اكتب عددًا في كل خانة من خانات «%1» ثم اضغط «تحقق».</source>
        <translation>Écrivez un nombre dans chaque case de la «&#xa0;%1&#xa0;», puis appuyez sur «&#xa0;Vérifier&#xa0;».</translation>
    </message>
    <message>
        <source>الحل: %1</source>
        <translation>Solution&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>رأسه عند %1</source>
        <translation>son sommet en %1</translation>
    </message>
    <message>
        <source>مركز تناظره عند %1</source>
        <translation>son centre de symétrie en %1</translation>
    </message>
    <message>
        <source>يقطع محور السينات عند %1</source>
        <translation>elle coupe l’axe des abscisses en %1</translation>
    </message>
    <message>
        <source>يقطع محور الصادات عند %1</source>
        <translation>elle coupe l’axe des ordonnées en %1</translation>
    </message>
    <message>
        <source>له خط تقارب رأسي عند %1</source>
        <translation>une asymptote verticale en %1</translation>
    </message>
    <message>
        <source>، </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>korvesta::CurvePreview</name>
    <message>
        <source>معاينة المنحنى</source>
        <translation>Aperçu de la courbe</translation>
    </message>
    <message>
        <source>معاينة المنحنى أثناء الكتابة</source>
        <translation>Aperçu de la courbe pendant la saisie</translation>
    </message>
</context>
<context>
    <name>korvesta::CurveSound</name>
    <message>
        <source>صوت المنحنى</source>
        <translation>Son de la courbe</translation>
    </message>
    <message>
        <source>سماع المنحنى كله</source>
        <translation>Écouter toute la courbe</translation>
    </message>
</context>
<context>
    <name>korvesta::CurveTrace</name>
    <message>
        <source>تتبّع المنحنى</source>
        <translation>Suivi de la courbe</translation>
    </message>
    <message>
        <source>%1:   س = %2   ص = %3</source>
        <translation>%1&#xa0;:   x = %2   y = %3</translation>
    </message>
    <message>
        <source>الرأس</source>
        <translation>sommet</translation>
    </message>
    <message>
        <source>مركز التناظر</source>
        <translation>centre de symétrie</translation>
    </message>
    <message>
        <source>تقاطع مع محور السينات</source>
        <translation>intersection avec l’axe des abscisses</translation>
    </message>
    <message>
        <source>تقاطع مع محور الصادات</source>
        <translation>intersection avec l’axe des ordonnées</translation>
    </message>
    <message>
        <source>قيمة عظمى</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>قيمة صغرى</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>نقطة انقلاب</source>
        <translation>point d’inflexion</translation>
    </message>
    <message>
        <source>بجانب خط التقارب الرأسي</source>
        <translation>près de l’asymptote verticale</translation>
    </message>
    <message>
        <source>، </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>korvesta::GhostCurves</name>
    <message>
        <source>المنحنيات السابقة</source>
        <translation>Courbes précédentes</translation>
    </message>
    <message>
        <source>إظهار المنحنى السابق</source>
        <translation>Afficher la courbe précédente</translation>
    </message>
</context>
<context>
    <name>korvesta::HelpWindow</name>
    <message>
        <source>%1، الإصدار %2: برنامج يرسم منحنيات الدوال لطلاب الرياضيات.</source>
        <translation>%1, version %2&#xa0;: un programme qui trace les courbes de fonctions pour les élèves en mathématiques.</translation>
    </message>
    <message>
        <source>حقوق النسخ © 2026 فريق كورفيستا. البرنامج حرّ، يُوزَّع بموجب رخصة MIT: يجوز لأي أحد استعماله ونسخه وتعديله ونشره وبيعه دون قيد، بشرط أن يبقى نص حقوق النسخ والترخيص مع كل نسخة منه، وهو يُقدَّم كما هو دون أي ضمان.</source>
        <translation>Copyright © 2026 l&apos;équipe Korvesta. Ce programme est libre, distribué sous la licence MIT&#xa0;: chacun peut l&apos;utiliser, le copier, le modifier, le publier et le vendre sans restriction, à condition que la mention de copyright et de licence accompagne chaque copie&#xa0;; il est fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>مساعدة %1</source>
        <translation>Aide de %1</translation>
    </message>
</context>
<context>
    <name>korvesta::KeyFeaturesWindow</name>
    <message>
        <source>إظهار الخصائص على الرسم</source>
        <translation>Afficher les propriétés sur le dessin</translation>
    </message>
    <message>
        <source>خصائص الدالة</source>
        <translation>Propriétés de la fonction</translation>
    </message>
    <message>
        <source>يرسم خطوط التقارب متقطعة ويعلّم النقاط المهمة على الرسم؛ تظهر في النسخ والحفظ والطباعة</source>
        <translation>Trace les asymptotes en pointillés et marque les points importants sur le dessin&#xa0;; ils apparaissent dans les copies, les enregistrements et les impressions</translation>
    </message>
    <message>
        <source>&lt;p&gt;لم يُرسم منحنى بعد. ارسم دالة بزر «رسم» ثم اطلب خصائصها.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune courbe n’a encore été tracée. Tracez une fonction avec son bouton «&#xa0;Tracer&#xa0;», puis demandez ses propriétés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;ورُسمت قبلها منحنيات أخرى لا تُذكر هنا؛ ارسم من جديد الدالة التي تريد خصائصها.&lt;/p&gt;</source>
        <translation>&lt;p&gt;D’autres courbes ont été tracées avant celles-ci et ne sont pas décrites ici&#xa0;; tracez de nouveau la fonction dont vous voulez les propriétés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>حذف هذا المنحنى من الرسم</source>
        <translation>Retirer cette courbe du dessin</translation>
    </message>
</context>
<context>
    <name>korvesta::MarksOverlay</name>
    <message>
        <source>علامات على الرسم</source>
        <translation>Marques sur le dessin</translation>
    </message>
    <message>
        <source>؛ </source>
        <comment>between the points marked, read aloud</comment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>korvesta::NumberBox</name>
    <message>
        <source>خانة فارغة</source>
        <translation>Case vide</translation>
    </message>
</context>
<context>
    <name>korvesta::PictureActions</name>
    <message>
        <source>نُسخ الرسم إلى الحافظة</source>
        <translation>Le dessin a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>حفظ الرسم كصورة</source>
        <translation>Enregistrer le dessin comme image</translation>
    </message>
    <message>
        <source>نوع الصورة:</source>
        <translation>Type d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>الصورة بهذه الدقة أكبر مما يُحفظ، %1 × %2 نقطة؛ اختر دقة أقل</source>
        <translation>à cette résolution, l&apos;image est plus grande que ce qui peut être enregistré, %1 × %2&#xa0;pixels&#xa0;; choisissez une résolution plus basse</translation>
    </message>
    <message>
        <source>امتداد الملف لا يدل على نوع صورة معروف؛ اختر الامتداد png أو jpg أو bmp أو svg</source>
        <translation>l&apos;extension du fichier ne correspond à aucun type d&apos;image connu&#xa0;; choisissez l&apos;extension png, jpg, bmp ou svg</translation>
    </message>
    <message>
        <source>الملف «%1» موجود من قبل. هل تريد استبداله بالرسم؟</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer par le dessin&#xa0;?</translation>
    </message>
    <message>
        <source>استبدال</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>حفظ الدرس</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>النوع:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>فتح درس</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>لا يوجد ملف بهذا الاسم</source>
        <translation>il n&apos;existe aucun fichier de ce nom</translation>
    </message>
    <message>
        <source>لا يُسمح بقراءته</source>
        <translation>sa lecture n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت</source>
        <translation>le fichier est plus gros qu&apos;une leçon ne peut l&apos;être&#xa0;; la limite est de %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>تعذّرت قراءته</source>
        <translation>sa lecture a échoué</translation>
    </message>
    <message>
        <source>طباعة الرسم</source>
        <translation>Imprimer le dessin</translation>
    </message>
    <message>
        <source>الرسم</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>الطباعة على خلفية بيضاء</source>
        <translation>Imprimer sur fond blanc</translation>
    </message>
    <message>
        <source>بالمقياس الحقيقي: كل وحدة 1 سم على الورق</source>
        <translation>À l&apos;échelle réelle&#xa0;: chaque unité mesure 1&#xa0;cm sur le papier</translation>
    </message>
    <message>
        <source>طباعة ورقة عمل</source>
        <translation>Imprimer une fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>ورقة العمل</source>
        <translation>Fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>الرسم كما هو</source>
        <translation>Le dessin tel quel</translation>
    </message>
    <message>
        <source>شبكة فارغة وصيغ الدوال، يرسم عليها الطالب</source>
        <translation>Une grille vierge et les formules des fonctions, sur laquelle l&apos;élève trace</translation>
    </message>
    <message>
        <source>ورقة الحل: الشبكة والمنحنيات</source>
        <translation>Le corrigé&#xa0;: la grille et les courbes</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم على «%1». لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;imprimer le dessin sur «&#xa0;%1&#xa0;». Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>%1 — رُسم في %2</source>
        <translation>%1 — tracé le %2</translation>
    </message>
    <message>
        <source>كورفيستا</source>
        <translation>Korvesta</translation>
    </message>
    <message>
        <source>حسنًا</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>الترميز</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>لا يوجد رسم سابق لاستعادته: لم يحفظ البرنامج في المرة السابقة شيئًا.</source>
        <translation>Il n’y a pas de dessin précédent à restaurer : le programme n’a rien gardé la dernière fois.</translation>
    </message>
    <message>
        <source>حذف منحنى</source>
        <translation>Supprimer une courbe</translation>
    </message>
    <message>
        <source>%1 باللون %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1، المرة %2</source>
        <translation>%1, fois %2</translation>
    </message>
    <message>
        <source>لا منحنى مرسوم</source>
        <translation>Aucune courbe tracée</translation>
    </message>
</context>
<context>
    <name>korvesta::Speech</name>
    <message>
        <source>النطق</source>
        <translation>Synthèse vocale</translation>
    </message>
</context>
<context>
    <name>korvesta::ValueAtDialog</name>
    <message>
        <source>فيها ما لا يصح في عدد ولا في عملية حسابية</source>
        <translation>elle contient un caractère qui n&apos;a sa place ni dans un nombre ni dans une expression</translation>
    </message>
    <message>
        <source>العملية ناقصة: ينقصها عدد في آخرها</source>
        <translation>l&apos;expression est incomplète&#xa0;: il manque un nombre à la fin</translation>
    </message>
    <message>
        <source>فيها قوس مفتوح لا يُغلق</source>
        <translation>elle contient une parenthèse ouvrante jamais fermée</translation>
    </message>
    <message>
        <source>فيها فاصلة لا تصح في عدد؛ الفاصلة العشرية هي النقطة (.) أو الفاصلة العربية (٫)</source>
        <translation>elle contient une virgule qui n&apos;a pas sa place dans un nombre&#xa0;; le séparateur décimal est le point (.) ou le séparateur décimal arabe (٫)</translation>
    </message>
    <message>
        <source>فيها عدد أكبر من أن يحسبه البرنامج</source>
        <translation>elle contient un nombre trop grand pour que le programme le calcule</translation>
    </message>
    <message>
        <source>فيها حرف اتجاه غير مرئي، فقد يُرى العدد غير ما يُحسب؛ احذفه</source>
        <translation>elle contient une marque de direction invisible, si bien que le nombre affiché peut différer de celui qui est calculé&#xa0;; supprimez-la</translation>
    </message>
    <message>
        <source>فيها قسمة على صفر</source>
        <translation>elle contient une division par zéro</translation>
    </message>
    <message>
        <source>فيها جذر لعدد سالب</source>
        <translation>elle contient la racine d&apos;un nombre négatif</translation>
    </message>
    <message>
        <source>فيها أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له</source>
        <translation>elle contient une base négative élevée à une puissance fractionnaire, qui n&apos;a pas de résultat réel</translation>
    </message>
    <message>
        <source>ناتج العملية فيها أكبر من أن يحسبه البرنامج</source>
        <translation>le résultat de son expression est trop grand pour que le programme le calcule</translation>
    </message>
    <message>
        <source>فيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي</source>
        <translation>elle imbrique trop profondément des parenthèses, des racines ou des puissances</translation>
    </message>
    <message>
        <source>قيمة عند س</source>
        <translation>Valeur en x</translation>
    </message>
    <message>
        <source>قيمة س</source>
        <translation>Valeur de x</translation>
    </message>
    <message>
        <source>عدد أو عملية حسابية كما تقبلها خانات المعاملات، مثل 1/3 أو 2π</source>
        <translation>Un nombre ou une expression, comme les cases des coefficients les acceptent, par exemple 1/3 ou 2π</translation>
    </message>
    <message>
        <source>مثل 1/3 أو 2π</source>
        <translation>par exemple 1/3 ou 2π</translation>
    </message>
    <message>
        <source>قيم ص للمنحنيات المرسومة عند س</source>
        <translation>Valeurs de y des courbes tracées en x</translation>
    </message>
    <message>
        <source>المنحنى</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>الدالة</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
    <message>
        <source>س =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>لم يُرسم منحنى بعد: ارسم منحنى ثم اسأل عن قيمته.</source>
        <translation>Aucune courbe n&apos;a encore été tracée&#xa0;: tracez une courbe, puis demandez sa valeur.</translation>
    </message>
    <message>
        <source>خارج المجال</source>
        <translation>hors du domaine</translation>
    </message>
    <message>
        <source>غير معرّفة</source>
        <translation>non définie</translation>
    </message>
    <message>
        <source>اكتب قيمة س: عددًا أو عملية حسابية، مثل 1/3 أو 2π.</source>
        <translation>Écrivez une valeur de x&#xa0;: un nombre ou une expression, par exemple 1/3 ou 2π.</translation>
    </message>
    <message>
        <source>لا تُحسب س: %1 عند الحرف %2.</source>
        <translation>x ne peut pas être calculé au caractère %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>لا تُحسب س: %1.</source>
        <translation>x ne peut pas être calculé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>korvesta::ValueTableWindow</name>
    <message>
        <source>غير معرّفة</source>
        <translation>non définie</translation>
    </message>
    <message>
        <source>نقاط الجدول</source>
        <translation>Points du tableau</translation>
    </message>
    <message>
        <source>جدول القيم</source>
        <translation>Tableau de valeurs</translation>
    </message>
    <message>
        <source>الدالة:</source>
        <translation>Fonction&#xa0;:</translation>
    </message>
    <message>
        <source>البداية (س الأولى):</source>
        <translation>Début (premier x)&#xa0;:</translation>
    </message>
    <message>
        <source>الخطوة:</source>
        <translation>Pas&#xa0;:</translation>
    </message>
    <message>
        <source>عدد القيم:</source>
        <translation>Nombre de valeurs&#xa0;:</translation>
    </message>
    <message>
        <source>احسب</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>نسخ الجدول</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>يعلّم نقاط الجدول على الرسم</source>
        <translation>Marque les points du tableau sur le dessin</translation>
    </message>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
    <message>
        <source>حساب جدول القيم</source>
        <translation>calculer le tableau de valeurs</translation>
    </message>
    <message>
        <source>لا يُقرأ ما في خانة «%1» عددًا، والخطأ عند الحرف %2.</source>
        <translation>Le contenu de la case «&#xa0;%1&#xa0;» ne se lit pas comme un nombre&#xa0;: l&apos;erreur est au caractère %2.</translation>
    </message>
    <message>
        <source>لا يُقرأ ما في خانة «%1» عددًا.</source>
        <translation>Le contenu de la case «&#xa0;%1&#xa0;» ne se lit pas comme un nombre.</translation>
    </message>
    <message>
        <source>البداية</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>الخطوة</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>عدد القيم</source>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>عدد القيم عدد صحيح من %1 إلى %2.</source>
        <translation>Le nombre de valeurs est un entier de %1 à %2.</translation>
    </message>
    <message>
        <source>الخطوة صفر، فتتكرر س نفسها في كل سطر؛ اكتب خطوة غير الصفر.</source>
        <translation>Le pas est nul, donc chaque ligne répète le même x&#xa0;; écrivez un pas non nul.</translation>
    </message>
    <message>
        <source>تتجاوز قيم س في هذا الجدول أكبر عدد يحسبه البرنامج.</source>
        <translation>Les valeurs de x de ce tableau dépassent le plus grand nombre que le programme calcule.</translation>
    </message>
    <message>
        <source>القيم كما حسبها آخر رسم لهذه الدالة: %1</source>
        <translation>Valeurs telles que le dernier tracé de cette fonction les a calculées&#xa0;: %1</translation>
    </message>
    <message>
        <source>لم تُرسم هذه الدالة بعد آخر مسح، فالقيم من الخانات الآن: %1</source>
        <translation>Cette fonction n&apos;a pas été tracée depuis le dernier effacement&#xa0;; les valeurs viennent donc de ses cases actuelles&#xa0;: %1</translation>
    </message>
    <message>
        <source>الخطوة أصغر من أن تغيّر س عند %1، فتتكرر س نفسها في سطرين متتاليين؛ اكتب خطوة أكبر.</source>
        <translation>Le pas est trop petit pour faire varier x autour de %1, donc deux lignes successives répètent le même x&#xa0;; écrivez un pas plus grand.</translation>
    </message>
</context>
<context>
    <name>korvesta::VertexPrediction</name>
    <message>
        <source>توقّع الرأس</source>
        <translation>Prédiction du sommet</translation>
    </message>
    <message>
        <source>توقّع الرأس قبل الرسم</source>
        <translation>Prédire le sommet avant le tracé</translation>
    </message>
    <message>
        <source>انقر حيث تتوقع رأس المنحنى (أو مركزه) ثم اضغط «رسم»</source>
        <translation>Cliquez là où vous attendez le sommet de la courbe (ou son centre), puis appuyez sur «&#xa0;Tracer&#xa0;»</translation>
    </message>
    <message>
        <source>توقعك: %1. اضغط «رسم» لترى الرأس الحقيقي</source>
        <translation>Votre prédiction&#xa0;: %1. Appuyez sur «&#xa0;Tracer&#xa0;» pour voir le vrai sommet</translation>
    </message>
    <message>
        <source>لهذا المنحنى لا رأس ولا مركز تماثل</source>
        <translation>Cette courbe n’a ni sommet ni centre de symétrie</translation>
    </message>
    <message>
        <source>الرأس الحقيقي: %1، على بعد %2 من توقعك</source>
        <translation>Vrai sommet&#xa0;: %1, à %2 de votre prédiction</translation>
    </message>
    <message>
        <source>المركز الحقيقي: %1، على بعد %2 من توقعك</source>
        <translation>Vrai centre&#xa0;: %1, à %2 de votre prédiction</translation>
    </message>
</context>
<context>
    <name>korvesta::ViewGrid</name>
    <message>
        <source>شبكة تملأ العرض</source>
        <translation>Grille sur toute la vue</translation>
    </message>
</context>
</TS>
