<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
    <context>
        <name>Challenge</name>
        <message>
            <source>الرأس</source>
            <translation>the vertex</translation>
        </message>
        <message>
            <source>مركز التماثل</source>
            <translation>the centre of symmetry</translation>
        </message>
        <message>
            <source>خطا التقارب</source>
            <translation>the asymptotes</translation>
        </message>
        <message>
            <source>اتجاه المنحنى</source>
            <translation>the direction of the curve</translation>
        </message>
        <message>
            <source>التمدد الرأسي</source>
            <translation>the vertical stretch</translation>
        </message>
        <message>
            <source>أحسنت! المنحنى يطابق المنحنى المطلوب.</source>
            <translation>Well done! The curve matches the one asked for.</translation>
        </message>
        <message>
            <source>%1، %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>لا يطابق المنحنى المطلوب بعد.</source>
            <translation>The curve does not match the one asked for yet.</translation>
        </message>
        <message>
            <source>%1 صحيح: %2.</source>
            <translation>%1 Right: %2.</translation>
        </message>
        <message>
            <source>%1 غير صحيح: %2.</source>
            <translation>%1 Not yet right: %2.</translation>
        </message>
    </context>
    <context>
        <name>Families</name>
        <message>
            <source>المعامل أمام القوس في الدالة التربيعية والتكعيبية</source>
            <translation>the coefficient before the brackets in the quadratic and cubic function</translation>
        </message>
        <message>
            <source>معامل س داخل القوس في الدالة التربيعية والتكعيبية</source>
            <translation>the coefficient of x inside the brackets in the quadratic and cubic function</translation>
        </message>
        <message>
            <source>العدد المطروح داخل القوس في الدالة التربيعية والتكعيبية</source>
            <translation>the number subtracted inside the brackets in the quadratic and cubic function</translation>
        </message>
        <message>
            <source>أس الدالة التربيعية والتكعيبية</source>
            <translation>the exponent of the quadratic and cubic function</translation>
        </message>
        <message>
            <source>العدد المضاف في الدالة التربيعية والتكعيبية</source>
            <translation>the number added in the quadratic and cubic function</translation>
        </message>
        <message>
            <source>بسط الدالة الكسرية</source>
            <translation>the numerator of the rational function</translation>
        </message>
        <message>
            <source>العدد المطروح من س في مقام الدالة الكسرية</source>
            <translation>the number subtracted from x in the denominator of the rational function</translation>
        </message>
        <message>
            <source>العدد المضاف في الدالة الكسرية</source>
            <translation>the number added in the rational function</translation>
        </message>
        <message>
            <source>المعامل أمام القيمة المطلقة في دالة المقياس</source>
            <translation>the coefficient before the absolute value in the absolute value function</translation>
        </message>
        <message>
            <source>معامل س داخل القيمة المطلقة في دالة المقياس</source>
            <translation>the coefficient of x inside the absolute value in the absolute value function</translation>
        </message>
        <message>
            <source>العدد المطروح داخل القيمة المطلقة في دالة المقياس</source>
            <translation>the number subtracted inside the absolute value in the absolute value function</translation>
        </message>
        <message>
            <source>العدد المضاف في دالة المقياس</source>
            <translation>the number added in the absolute value function</translation>
        </message>
        <message>
            <source>الحد الثابت في كثيرة الحدود</source>
            <translation>the constant term of the polynomial</translation>
        </message>
        <message>
            <source>معامل س في كثيرة الحدود</source>
            <translation>the coefficient of x in the polynomial</translation>
        </message>
        <message>
            <source>معامل القوة الأولى في كثيرة الحدود</source>
            <translation>the coefficient of the first power in the polynomial</translation>
        </message>
        <message>
            <source>أس القوة الأولى في كثيرة الحدود</source>
            <translation>the exponent of the first power in the polynomial</translation>
        </message>
        <message>
            <source>معامل القوة الثانية في كثيرة الحدود</source>
            <translation>the coefficient of the second power in the polynomial</translation>
        </message>
        <message>
            <source>أس القوة الثانية في كثيرة الحدود</source>
            <translation>the exponent of the second power in the polynomial</translation>
        </message>
        <message>
            <source>الدالة التربيعية والتكعيبية</source>
            <translation>Quadratic and cubic function</translation>
        </message>
        <message>
            <source>بداية مجال الدالة التربيعية والتكعيبية</source>
            <translation>the start of the domain of the quadratic and cubic function</translation>
        </message>
        <message>
            <source>نهاية مجال الدالة التربيعية والتكعيبية</source>
            <translation>the end of the domain of the quadratic and cubic function</translation>
        </message>
        <message>
            <source>رسم الدالة التربيعية والتكعيبية</source>
            <translation>Draw the quadratic and cubic function</translation>
        </message>
        <message>
            <source>تغيير لون الدالة التربيعية والتكعيبية</source>
            <translation>Change the colour of the quadratic and cubic function</translation>
        </message>
        <message>
            <source>الدالة الكسرية</source>
            <translation>Rational function</translation>
        </message>
        <message>
            <source>بداية مجال الدالة الكسرية</source>
            <translation>the start of the domain of the rational function</translation>
        </message>
        <message>
            <source>نهاية مجال الدالة الكسرية</source>
            <translation>the end of the domain of the rational function</translation>
        </message>
        <message>
            <source>رسم الدالة الكسرية</source>
            <translation>Draw the rational function</translation>
        </message>
        <message>
            <source>تغيير لون الدالة الكسرية</source>
            <translation>Change the colour of the rational function</translation>
        </message>
        <message>
            <source>دالة المقياس</source>
            <translation>Absolute value function</translation>
        </message>
        <message>
            <source>بداية مجال دالة المقياس</source>
            <translation>the start of the domain of the absolute value function</translation>
        </message>
        <message>
            <source>نهاية مجال دالة المقياس</source>
            <translation>the end of the domain of the absolute value function</translation>
        </message>
        <message>
            <source>رسم دالة المقياس</source>
            <translation>Draw the absolute value function</translation>
        </message>
        <message>
            <source>تغيير لون دالة المقياس</source>
            <translation>Change the colour of the absolute value function</translation>
        </message>
        <message>
            <source>كثيرة حدود في الحالة العامة</source>
            <translation>Polynomial, general case</translation>
        </message>
        <message>
            <source>كثيرة الحدود</source>
            <translation>Polynomial</translation>
        </message>
        <message>
            <source>بداية مجال كثيرة الحدود</source>
            <translation>the start of the domain of the polynomial</translation>
        </message>
        <message>
            <source>نهاية مجال كثيرة الحدود</source>
            <translation>the end of the domain of the polynomial</translation>
        </message>
        <message>
            <source>رسم كثيرة الحدود</source>
            <translation>Draw the polynomial</translation>
        </message>
        <message>
            <source>تغيير لون كثيرة الحدود</source>
            <translation>Change the colour of the polynomial</translation>
        </message>
    </context>
    <context>
        <name>KeyFeatures</name>
        <message>
            <source>لا قيمة حقيقية للدالة عند أي عدد س، فلا منحنى لها</source>
            <translation>The function has no real value at any number x, so it has no curve</translation>
        </message>
        <message>
            <source>الدالة ثابتة، ومنحناها مستقيم أفقي: د(س) = %1</source>
            <translation>The function is constant and its curve is a horizontal line: f(x) = %1</translation>
        </message>
        <message>
            <source>المنحنى مستقيم: د(س) = %1</source>
            <translation>The curve is a straight line: f(x) = %1</translation>
        </message>
        <message>
            <source>المنحنى قطع مكافئ</source>
            <translation>The curve is a parabola</translation>
        </message>
        <message>
            <source>المنحنى منحنى دالة من الدرجة الثالثة</source>
            <translation>The curve is the curve of a cubic function</translation>
        </message>
        <message>
            <source>المنحنى قطع زائد</source>
            <translation>The curve is a hyperbola</translation>
        </message>
        <message>
            <source>المنحنى نصفا مستقيمين يلتقيان في الرأس</source>
            <translation>The curve is two half-lines meeting at the vertex</translation>
        </message>
        <message>
            <source>المنحنى منحنى قوة أسها %1</source>
            <translation>The curve is the curve of a power with exponent %1</translation>
        </message>
        <message>
            <source>المنحنى منحنى كثيرة حدود من الدرجة %1</source>
            <translation>The curve is the curve of a polynomial of degree %1</translation>
        </message>
        <message>
            <source>الدالة مجموع قوى للمتغير س، ليست أسسها كلها أعدادًا صحيحة موجبة</source>
            <translation>The function is a sum of powers of x whose exponents are not all positive whole numbers</translation>
        </message>
        <message>
            <source>%1، لأن %2</source>
            <translation>%1, because %2</translation>
        </message>
        <message>
            <source> و</source>
            <comment>between the reasons a curve is what it is</comment>
            <translation> and </translation>
        </message>
        <message>
            <source>%1: د(س) = %2</source>
            <translation>%1: f(x) = %2</translation>
        </message>
        <message>
            <source>، </source>
            <comment>between the items of a list</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>مجال التعريف: %1</source>
            <translation>Domain: %1</translation>
        </message>
        <message>
            <source>المجال المرسوم: %1</source>
            <translation>Interval drawn: %1</translation>
        </message>
        <message>
            <source>المنحنى على محور السينات: د(س) = ٠ لكل س من مجال التعريف.</source>
            <translation>The curve lies on the x-axis: f(x) = 0 for every x in the domain.</translation>
        </message>
        <message>
            <source>لا يقطع المنحنى محور السينات.</source>
            <translation>The curve does not cross the x-axis.</translation>
        </message>
        <message>
            <source>يقطع المنحنى محور السينات في %1</source>
            <translation>The curve crosses the x-axis at %1</translation>
        </message>
        <message>
            <source>يقطع المنحنى محور الصادات في %1</source>
            <translation>The curve crosses the y-axis at %1</translation>
        </message>
        <message>
            <source>لا يقطع المنحنى محور الصادات، فالعدد ٠ ليس من مجال التعريف.</source>
            <translation>The curve does not cross the y-axis, since 0 is not in the domain.</translation>
        </message>
        <message>
            <source>الرأس: %1</source>
            <translation>Vertex: %1</translation>
        </message>
        <message>
            <source>مركز التناظر: %1</source>
            <translation>Centre of symmetry: %1</translation>
        </message>
        <message>
            <source>محور التناظر: %1</source>
            <translation>Axis of symmetry: %1</translation>
        </message>
        <message>
            <source>محورا التناظر: %1</source>
            <translation>Axes of symmetry: %1</translation>
        </message>
        <message>
            <source>ليس للمنحنى محور تناظر ولا مركز تناظر.</source>
            <translation>The curve has neither an axis nor a centre of symmetry.</translation>
        </message>
        <message>
            <source>نقطة الانقلاب: %1</source>
            <translation>Point of inflection: %1</translation>
        </message>
        <message>
            <source>نقاط الانقلاب: %1</source>
            <translation>Points of inflection: %1</translation>
        </message>
        <message>
            <source>خط تقارب رأسي: %1</source>
            <translation>Vertical asymptote: %1</translation>
        </message>
        <message>
            <source>خط تقارب أفقي: %1</source>
            <translation>Horizontal asymptote: %1</translation>
        </message>
        <message>
            <source>خط تقارب مائل: %1</source>
            <translation>Oblique asymptote: %1</translation>
        </message>
        <message>
            <source>%1 عند %2</source>
            <comment>an asymptote towards an infinity</comment>
            <translation>%1 as x tends to %2</translation>
        </message>
        <message>
            <source>ليس للمنحنى خطوط تقارب.</source>
            <translation>The curve has no asymptotes.</translation>
        </message>
        <message>
            <source>المدى: %1</source>
            <translation>Range: %1</translation>
        </message>
        <message>
            <source> وعلى </source>
            <comment>between intervals</comment>
            <translation> and on </translation>
        </message>
        <message>
            <source>الدالة متزايدة على %1</source>
            <translation>The function is increasing on %1</translation>
        </message>
        <message>
            <source>الدالة متناقصة على %1</source>
            <translation>The function is decreasing on %1</translation>
        </message>
        <message>
            <source>الدالة ثابتة على %1</source>
            <translation>The function is constant on %1</translation>
        </message>
        <message>
            <source>ليس للدالة قيم قصوى.</source>
            <translation>The function has no extreme values.</translation>
        </message>
        <message>
            <source>قيمة عظمى مطلقة %1 عند س = %2%3</source>
            <translation>Absolute maximum %1 at x = %2%3</translation>
        </message>
        <message>
            <source>قيمة عظمى محلية %1 عند س = %2%3</source>
            <translation>Local maximum %1 at x = %2%3</translation>
        </message>
        <message>
            <source>قيمة صغرى مطلقة %1 عند س = %2%3</source>
            <translation>Absolute minimum %1 at x = %2%3</translation>
        </message>
        <message>
            <source>قيمة صغرى محلية %1 عند س = %2%3</source>
            <translation>Local minimum %1 at x = %2%3</translation>
        </message>
        <message>
            <source>، عند طرف المجال</source>
            <translation>, at an end of the domain</translation>
        </message>
        <message>
            <source>الدالة زوجية: منحناها متماثل حول محور الصادات.</source>
            <translation>The function is even: its curve is symmetric about the y-axis.</translation>
        </message>
        <message>
            <source>الدالة فردية: منحناها متماثل حول نقطة الأصل.</source>
            <translation>The function is odd: its curve is symmetric about the origin.</translation>
        </message>
        <message>
            <source>الدالة زوجية وفردية معًا، فهي الدالة الصفرية.</source>
            <translation>The function is both even and odd, so it is the zero function.</translation>
        </message>
        <message>
            <source>الدالة ليست زوجية ولا فردية.</source>
            <translation>The function is neither even nor odd.</translation>
        </message>
        <message>
            <source>س</source>
            <translation>x</translation>
        </message>
        <message>
            <source>إشارة د′(س)</source>
            <translation>Sign of f′(x)</translation>
        </message>
        <message>
            <source>تغيّرات د(س)</source>
            <translation>Variations of f(x)</translation>
        </message>
        <message>
            <source>لا قيمة للدالة عند س = %1</source>
            <translation>the function has no value at x = %1</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تبقى د(س) = %3</source>
            <translation>from x = %1 to x = %2, f(x) stays at %3</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتزايد د(س) من %3 إلى %4</source>
            <translation>from x = %1 to x = %2, f(x) increases from %3 to %4</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتناقص د(س) من %3 إلى %4</source>
            <translation>from x = %1 to x = %2, f(x) decreases from %3 to %4</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتزايد د(س)</source>
            <translation>from x = %1 to x = %2, f(x) increases</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتناقص د(س)</source>
            <translation>from x = %1 to x = %2, f(x) decreases</translation>
        </message>
        <message>
            <source>؛ </source>
            <comment>between the sentences of the table in words</comment>
            <translation>; </translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;تغيّرت بعد آخر رسم لهذه الدالة:&lt;/b&gt; %1. الخصائص هنا للقيم التي رُسم بها المنحنى، لا لما في الخانات الآن.&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;Changed since this function was last drawn:&lt;/b&gt; %1. The features here are those of the values the curve was drawn with, not of what the boxes hold now.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;توقف الرسم قبل أن يحتاج إلى %1، فلا تُعرف خصائص المنحنى.&lt;/p&gt;</source>
            <translation>&lt;p&gt;The drawing stopped before it needed %1, so the features of the curve are not known.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>جدول التغيرات</source>
            <translation>Table of variations</translation>
        </message>
    </context>
    <context>
        <name>NumberText</name>
        <message>
            <source>(%1، %2)</source>
            <translation>(%1, %2)</translation>
        </message>
        <message>
            <source>%1%2، %3%4</source>
            <translation>%1%2, %3%4</translation>
        </message>
        <message>
            <source>ح</source>
            <translation>ℝ</translation>
        </message>
        <message>
            <source>ح − {%1}</source>
            <translation>ℝ \ {%1}</translation>
        </message>
        <message>
            <source>س</source>
            <translation>x</translation>
        </message>
        <message>
            <source>س = %1</source>
            <translation>x = %1</translation>
        </message>
        <message>
            <source>ص = %1</source>
            <translation>y = %1</translation>
        </message>
        <message>
            <source>؟</source>
            <translation>?</translation>
        </message>
    </context>
    <context>
        <name>Overlays</name>
        <message>
            <source>رسم الشبكة</source>
            <translation>Draw grid</translation>
        </message>
        <message>
            <source>مسح الشبكة</source>
            <translation>Erase grid</translation>
        </message>
        <message>
            <source>رسم المحاور</source>
            <translation>Draw axes</translation>
        </message>
        <message>
            <source>مسح المحاور</source>
            <translation>Erase axes</translation>
        </message>
    </context>
    <context>
        <name>PictureRender</name>
        <message>
            <source>و%1 منحنيات أخرى</source>
            <comment>two or more</comment>
            <translation>and %1 more curves</translation>
        </message>
        <message>
            <source>رسم من كورفيستا</source>
            <translation>A drawing made with Korvesta</translation>
        </message>
        <message>
            <source>الاسم: %1    الصف: %2    التاريخ: %2</source>
            <translation>Name: %1    Class: %2    Date: %2</translation>
        </message>
        <message>
            <source>ورقة عمل: ارسم منحنى كل دالة من الدوال الآتية</source>
            <translation>Worksheet: draw the curve of each of the following functions</translation>
        </message>
        <message>
            <source>ورقة عمل: الحل</source>
            <translation>Worksheet: answers</translation>
        </message>
        <message>
            <source>ورقة عمل</source>
            <translation>Worksheet</translation>
        </message>
        <message>
            <source>؟</source>
            <translation>?</translation>
        </message>
        <message>
            <source>%1    المجال [%2 ، %3]</source>
            <translation>%1    domain [%2, %3]</translation>
        </message>
    </context>
    <context>
        <name>Transformation</name>
        <message>
            <source>%1 وحدة</source>
            <comment>less than one unit</comment>
            <translation>%1 unit</translation>
        </message>
        <message numerus="yes">
            <source>%n وحدة</source>
            <comment>a whole number of units</comment>
            <translation>
                <numerusform>%n unit</numerusform>
                <numerusform>%n units</numerusform>
            </translation>
        </message>
        <message>
            <source>س</source>
            <translation>x</translation>
        </message>
        <message>
            <source>انسحاب أفقي %1 إلى اليمين</source>
            <translation>horizontal translation of %1 to the right</translation>
        </message>
        <message>
            <source>انسحاب أفقي %1 إلى اليسار</source>
            <translation>horizontal translation of %1 to the left</translation>
        </message>
        <message>
            <source>انسحاب رأسي %1 إلى الأعلى</source>
            <translation>vertical translation of %1 up</translation>
        </message>
        <message>
            <source>انسحاب رأسي %1 إلى الأسفل</source>
            <translation>vertical translation of %1 down</translation>
        </message>
        <message>
            <source>تمدد رأسي بمعامل %1</source>
            <translation>vertical stretch by a factor of %1</translation>
        </message>
        <message>
            <source>تضييق رأسي بمعامل %1</source>
            <translation>vertical compression by a factor of %1</translation>
        </message>
        <message>
            <source>انعكاس في محور السينات</source>
            <translation>reflection in the x-axis</translation>
        </message>
        <message>
            <source>تمدد أفقي بمعامل %1</source>
            <translation>horizontal stretch by a factor of %1</translation>
        </message>
        <message>
            <source>تضييق أفقي بمعامل %1</source>
            <translation>horizontal compression by a factor of %1</translation>
        </message>
        <message>
            <source>انعكاس في محور الصادات</source>
            <translation>reflection in the y-axis</translation>
        </message>
        <message>
            <source>انعكاس في محور الصادات (لا يغيّر المنحنى لأن %1)</source>
            <translation>reflection in the y-axis (which leaves the curve unchanged, since %1)</translation>
        </message>
        <message>
            <source>لا نقاط للمنحنى، لأن %1</source>
            <translation>The curve has no points, since %1</translation>
        </message>
        <message>
            <source>مستقيم أفقي ص = %1، لأن %2</source>
            <translation>A horizontal line y = %1, since %2</translation>
        </message>
        <message>
            <source>ص = %1</source>
            <translation>y = %1</translation>
        </message>
        <message>
            <source>المنحنى الأصلي %1 نفسه، دون تحويل</source>
            <translation>The parent curve %1 itself, with no transformation</translation>
        </message>
        <message>
            <source>%1، %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1، فالمنحنى هو الأصلي نفسه</source>
            <translation>%1, so the curve is the parent curve itself</translation>
        </message>
        <message>
            <source>من %1: %2</source>
            <translation>From %1: %2</translation>
        </message>
        <message>
            <source>الأس صفر</source>
            <translation>the exponent is zero</translation>
        </message>
        <message>
            <source>المعامل أمام القوس صفر</source>
            <translation>the coefficient before the brackets is zero</translation>
        </message>
        <message>
            <source>معامل س داخل القوس صفر</source>
            <translation>the coefficient of x inside the brackets is zero</translation>
        </message>
        <message>
            <source>البسط صفر</source>
            <translation>the numerator is zero</translation>
        </message>
        <message>
            <source>المعامل أمام القيمة المطلقة صفر</source>
            <translation>the coefficient before the absolute value is zero</translation>
        </message>
        <message>
            <source>معامل س داخل القيمة المطلقة صفر</source>
            <translation>the coefficient of x inside the absolute value is zero</translation>
        </message>
        <message>
            <source>الدرجة الأولى</source>
            <translation>degree 1</translation>
        </message>
        <message>
            <source>الدرجة الثانية</source>
            <translation>degree 2</translation>
        </message>
        <message>
            <source>الدرجة الثالثة</source>
            <translation>degree 3</translation>
        </message>
        <message>
            <source>الدرجة الرابعة</source>
            <translation>degree 4</translation>
        </message>
        <message>
            <source>الدرجة الخامسة</source>
            <translation>degree 5</translation>
        </message>
        <message>
            <source>الدرجة السادسة</source>
            <translation>degree 6</translation>
        </message>
        <message>
            <source>الدرجة السابعة</source>
            <translation>degree 7</translation>
        </message>
        <message>
            <source>الدرجة الثامنة</source>
            <translation>degree 8</translation>
        </message>
        <message>
            <source>الدرجة التاسعة</source>
            <translation>degree 9</translation>
        </message>
        <message>
            <source>الدرجة العاشرة</source>
            <translation>degree 10</translation>
        </message>
        <message>
            <source>الدرجة %1</source>
            <translation>degree %1</translation>
        </message>
        <message>
            <source>الدالة الصفرية: ص = %1</source>
            <translation>The zero function: y = %1</translation>
        </message>
        <message>
            <source>ليست كثيرة حدود، لأن الأس %1 ليس عددًا صحيحًا غير سالب: ص = %2</source>
            <translation>Not a polynomial, since the exponent %1 is not a non-negative whole number: y = %2</translation>
        </message>
        <message>
            <source>دالة ثابتة، كثيرة حدود من الدرجة صفر: ص = %1</source>
            <translation>A constant function, a polynomial of degree zero: y = %1</translation>
        </message>
        <message>
            <source>%1 (دالة خطية)</source>
            <translation>%1 (a linear function)</translation>
        </message>
        <message>
            <source>%1 (دالة تربيعية)</source>
            <translation>%1 (a quadratic function)</translation>
        </message>
        <message>
            <source>%1 (دالة تكعيبية)</source>
            <translation>%1 (a cubic function)</translation>
        </message>
        <message>
            <source>كثيرة حدود من %1، حدودها: ص = %2</source>
            <translation>A polynomial of %1, with the terms: y = %2</translation>
        </message>
        <message>
            <source>%1 وحدة</source>
            <comment>between one and two units</comment>
            <translation>%1 units</translation>
        </message>
        <message>
            <source>%1 وحدة</source>
            <comment>more than two units, not whole</comment>
            <translation>%1 units</translation>
        </message>
    </context>
    <context>
        <name>VertexPrediction</name>
        <message>
            <source>س = %1، ص = %2</source>
            <translation>x = %1, y = %2</translation>
        </message>
    </context>
    <context>
        <name>korvesta::AxisNumbersOverlay</name>
        <message>
            <source>أرقام المحاور</source>
            <translation>Axis numbers</translation>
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
        <name>korvesta::CurvePreview</name>
        <message>
            <source>معاينة المنحنى</source>
            <translation>Curve preview</translation>
        </message>
        <message>
            <source>معاينة المنحنى أثناء الكتابة</source>
            <translation>Preview the curve while typing</translation>
        </message>
    </context>
    <context>
        <name>korvesta::CurveTrace</name>
        <message>
            <source>تتبّع المنحنى</source>
            <translation>Curve tracing</translation>
        </message>
        <message>
            <source>%1:   س = %2   ص = %3</source>
            <translation>%1:   x = %2   y = %3</translation>
        </message>
    </context>
    <context>
        <name>korvesta::GhostCurves</name>
        <message>
            <source>المنحنيات السابقة</source>
            <translation>Previous curves</translation>
        </message>
        <message>
            <source>إظهار المنحنى السابق</source>
            <translation>Show the previous curve</translation>
        </message>
    </context>
    <context>
        <name>korvesta::KeyFeaturesWindow</name>
        <message>
            <source>إظهار الخصائص على الرسم</source>
            <translation>Show the features on the drawing</translation>
        </message>
        <message>
            <source>خصائص الدالة</source>
            <translation>Features of the function</translation>
        </message>
        <message>
            <source>يرسم خطوط التقارب متقطعة ويعلّم النقاط المهمة على الرسم؛ تظهر في النسخ والحفظ والطباعة</source>
            <translation>Draws the asymptotes as dashed lines and marks the key points on the drawing; they show in copies, saved pictures and prints</translation>
        </message>
        <message>
            <source>&lt;p&gt;لم يُرسم منحنى بعد. ارسم دالة بزر «رسم» ثم اطلب خصائصها.&lt;/p&gt;</source>
            <translation>&lt;p&gt;No curve has been drawn yet. Draw a function with its “Draw” button, then ask for its features.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;ورُسمت قبلها منحنيات أخرى لا تُذكر هنا؛ ارسم من جديد الدالة التي تريد خصائصها.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Other curves were drawn before these and are not described here; draw again the function whose features you want.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>korvesta::MarksOverlay</name>
        <message>
            <source>علامات على الرسم</source>
            <translation>Marks on the drawing</translation>
        </message>
    </context>
    <context>
        <name>korvesta::VertexPrediction</name>
        <message>
            <source>توقّع الرأس</source>
            <translation>Vertex prediction</translation>
        </message>
        <message>
            <source>توقّع الرأس قبل الرسم</source>
            <translation>Predict the vertex before drawing</translation>
        </message>
        <message>
            <source>انقر حيث تتوقع رأس المنحنى (أو مركزه) ثم اضغط «رسم»</source>
            <translation>Click where you expect the vertex of the curve (or its centre), then press “Draw”</translation>
        </message>
        <message>
            <source>توقعك: %1. اضغط «رسم» لترى الرأس الحقيقي</source>
            <translation>Your prediction: %1. Press “Draw” to see the actual vertex</translation>
        </message>
        <message>
            <source>لهذا المنحنى لا رأس ولا مركز تماثل</source>
            <translation>This curve has neither a vertex nor a centre of symmetry</translation>
        </message>
        <message>
            <source>الرأس الحقيقي: %1، على بعد %2 من توقعك</source>
            <translation>Actual vertex: %1, %2 away from your prediction</translation>
        </message>
        <message>
            <source>المركز الحقيقي: %1، على بعد %2 من توقعك</source>
            <translation>Actual centre: %1, %2 away from your prediction</translation>
        </message>
    </context>
</TS>
