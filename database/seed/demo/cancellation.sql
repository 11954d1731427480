-- The cancellation types of the demo products, and policy P000000116 (property, issued by
-- W900000115) with its cancellation in work W900000116: the insured asked for it ("01"), short
-- rate ("012"), from 1 June 2026. Its worksheet carries standard endorsements on the policy and on
-- both covers, three of them on the fire cover, one a manuscript clause the product does not describe.
INSERT INTO tprodcancel (ref_group_cd, product_cd, cancel_type_cd, effective_dt, cancel_type_desc)
VALUES ('CHN001', 'PRP01', '011', '2000-01-01T00:00:00.000', 'Pro Rata Return of Premium'),
       ('CHN001', 'PRP01', '012', '2000-01-01T00:00:00.000', 'Short Rate Return of Premium'),
       ('CHN001', 'PRP01', '013', '2000-01-01T00:00:00.000', 'Flat Cancellation from Inception'),
       ('CHN001', 'PRP01', '016', '2000-01-01T00:00:00.000', 'Insurer''s Cancellation'),
       ('CHN001', 'LIA01', '011', '2000-01-01T00:00:00.000', 'Pro Rata Return of Premium'),
       ('CHN001', 'LIA01', '013', '2000-01-01T00:00:00.000', 'Flat Cancellation from Inception'),
       ('CHN001', 'LIA01', '016', '2000-01-01T00:00:00.000', 'Insurer''s Cancellation');
-- Every other demo product but the cargo open cover cancels as the property product does.
INSERT INTO tprodcancel (ref_group_cd, product_cd, cancel_type_cd, effective_dt, cancel_type_desc)
SELECT c.ref_group_cd, p.product_cd, c.cancel_type_cd, c.effective_dt, c.cancel_type_desc
FROM tprodcancel c, (
    SELECT '0601' AS product_cd UNION ALL SELECT 'CBP01' UNION ALL SELECT 'ENG01'
    UNION ALL SELECT 'FIN01' UNION ALL SELECT 'PAA01' UNION ALL SELECT 'PAC01' UNION ALL SELECT 'PAM01'
    UNION ALL SELECT 'PRP90' UNION ALL SELECT 'PSB01') p
WHERE c.ref_group_cd = 'CHN001' AND c.product_cd = 'PRP01';

INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, doc_insured_name)
VALUES ('001', 'W900000115', '1', 'CHN001', 'P000000116', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-01-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'S900000116', '0', '02', '02', 'Great Wall Logistics Ltd');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000115', '1', '001', 'P000000116', 0, '000000', 0, 'N', 'BD');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd, branch_cd, sub_branch_cd, issue_sub_office_cd, dept_cd, payment_mode_cd, submission_no)
VALUES ('001', 'W900000116', '1', 'CHN001', 'P000000116', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-06-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-01-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL, '001', '02', '02', '10', '3', 'S900000116');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000116', '1', 'P000000116', 0, 1, '000000', 'X', 'XS', 'PRP01', NULL);
INSERT INTO tcancrsnw (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, cancel_type_cd, cancel_type_desc)
VALUES ('W900000116', '1', '01', 'Insured''s Request', '012', 'Short Rate Return of Premium');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000116', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000116', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin warehouse', 1000000, 5000000, 12500, NULL),
       ('W900000116', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, NULL, NULL),
       ('W900000116', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, NULL, NULL),
       ('W900000116', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 800000, NULL, 9000, '5000'),
       ('W900000116', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 'Flood', 200000, NULL, 3500, NULL);
INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, stend_level_cd, policy_iss_off_cd, ref_group_cd)
VALUES ('W900000116', '1', 0, 0, 0, 0, 'PA01', 'P000000116', 0, '000000', 1, 'R', '001', 'CHN001'),
       ('W900000116', '1', 0, 0, 0, 0, 'PA02', 'P000000116', 0, '000000', 1, 'R', '001', 'CHN001'),
       ('W900000116', '1', 1, 1, 1, 1, 'FL01', 'P000000116', 0, '000000', 1, 'R', '001', 'CHN001'),
       ('W900000116', '1', 1, 1, 1, 1, 'FR01', 'P000000116', 0, '000000', 1, 'R', '001', 'CHN001'),
       ('W900000116', '1', 1, 1, 1, 1, 'M000', 'P000000116', 0, '000000', 1, 'R', '001', 'CHN001'),
       ('W900000116', '1', 1, 1, 1, 2, 'FL01', 'P000000116', 0, '000000', 1, 'R', '001', 'CHN001');
INSERT INTO tsubmission (submission_no, client_no, product_cd, wip_no)
VALUES ('S900000116', '8000002', 'PRP01', 'W900000116');
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, comm_pct, comm_type_cd, share_pct, comm_level_cd, trans_type_cd)
VALUES ('W900000116', '1', '001', 0, '000000', 1, '1', 'L', 15, 'P', 100, 'P', 'XS');

-- The customary short-period scale by months in force (a month taken as up to 31, 61, 92 ... days
-- from the inception), for every demo product that offers the short rate cancellation ("012");
-- the liability product offers none and has no scale.
INSERT INTO tprodshortrate (ref_group_cd, product_cd, days_in_force_no, retained_pct)
VALUES ('CHN001', 'PRP01', 31, 20), ('CHN001', 'PRP01', 61, 30), ('CHN001', 'PRP01', 92, 40),
       ('CHN001', 'PRP01', 122, 50), ('CHN001', 'PRP01', 153, 60), ('CHN001', 'PRP01', 183, 70),
       ('CHN001', 'PRP01', 214, 75), ('CHN001', 'PRP01', 245, 80), ('CHN001', 'PRP01', 275, 85),
       ('CHN001', 'PRP01', 306, 90), ('CHN001', 'PRP01', 336, 95), ('CHN001', 'PRP01', 366, 100);
INSERT INTO tprodshortrate (ref_group_cd, product_cd, days_in_force_no, retained_pct)
SELECT DISTINCT s.ref_group_cd, c.product_cd, s.days_in_force_no, s.retained_pct
FROM tprodshortrate s, tprodcancel c
WHERE s.ref_group_cd = 'CHN001' AND s.product_cd = 'PRP01' AND c.ref_group_cd = 'CHN001'
  AND c.product_cd <> 'PRP01' AND c.cancel_type_cd = '012';
