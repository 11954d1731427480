-- Demo policies: issued policies (tpolicy) with the key rows of the WIPs that issued them, bound
-- and tied to their policy keys (tpolkey), and policies in work for each transaction: a
-- new-business WIP to resume, an endorsement, a renewal, a cancellation and a reinstatement
-- waiting for their first load (key row only: the load copies the issued policy to work), an
-- endorsement of an underlying policy (master link "U") and a master policy whose WIP a master
-- run copies.

INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000001', '1', 'CHN001', 'P000000001', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '1', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000001', '1', 'P000000001', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000001', '1', '001', 'P000000001', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000002', '1', 'CHN001', 'P000000001', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-06-15T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', 'ES', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '1', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000002', '1', 'P000000001', 0, 1, '000000', 'E', 'ES', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000002', '1', '001', 'P000000001', 0, '000000', 1, 'E', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000003', '1', 'CHN001', 'P000000002', 0, '000000', 0, 'LIA01', '8000001', 'Li Wang', 'BRK001', 10, 'P', '2026-01-15T00:00:00.000', '2027-01-15T00:00:00.000', '2026-01-15T00:00:00.000', '2027-01-15T00:00:00.000', '2026-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000003', '1', 'P000000002', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000003', '1', '001', 'P000000002', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000004', '1', 'CHN001', 'P000000003', 0, '000000', 0, 'PRP01', '8000001', 'Li Wang', '1', 12.5, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000004', '1', 'P000000003', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000004', '1', '001', 'P000000003', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000005', '1', 'CHN001', 'P000000004', 0, '000000', 0, 'LIA01', '8000002', 'Great Wall Logistics Ltd', 'BRK001', 10, 'P', '2025-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2025-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2025-11-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '2', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000005', '1', 'P000000004', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000005', '1', '001', 'P000000004', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000006', '1', 'CHN001', 'P000000004', 0, '000000', 1, 'LIA01', '8000002', 'Great Wall Logistics Ltd', 'BRK001', 10, 'P', '2025-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2026-05-01T00:00:00.000', '2026-11-01T00:00:00.000', '2025-11-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '2', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000006', '1', 'P000000004', 0, 1, '000000', 'X', 'XS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000006', '1', '001', 'P000000004', 0, '000000', 1, 'X', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000007', '1', 'CHN001', 'P000000005', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'U', 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000007', '1', 'P000000005', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000007', '1', '001', 'P000000005', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000008', '1', 'CHN001', 'P000000006', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'M', 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000008', '1', 'P000000006', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000008', '1', '001', 'P000000006', 0, '000000', 0, 'N', 'BD');

-- The master policy's WIP record: a master run copies it to each underlying policy's new WIP.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000008', '1', 'CHN001', 'P000000006', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'M', 'P', 'Y', NULL);

-- A new-business WIP saved once and left; resumed from the WIP selection.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000010', '1', 'CHN001', NULL, 0, '000000', 0, 'LIA01', '8000001', 'Li Wang', '1', 12, 'P', '2026-09-01T00:00:00.000', '2027-09-01T00:00:00.000', '2026-09-01T00:00:00.000', '2027-09-01T00:00:00.000', '2026-09-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000010', '1', 0, 0, '000000', 'NS', 'LIA01');
INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, status_dt, userid_cd)
VALUES ('W900000010', '1', 'NS', 'REFER', '2026-09-01T10:00:00.000', 'DEMO');

-- Mid-term WIPs as the policy selection leaves them: tied to their policy, not yet copied.
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000011', '1', 'P000000001', 0, 0, '000000', 'ES');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000012', '1', 'P000000002', 0, 0, '000000', 'RS');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000013', '1', 'P000000003', 0, 0, '000000', 'XS');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000014', '1', 'P000000004', 0, 0, '000000', 'IS');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000015', '1', 'P000000005', 0, 0, '000000', 'ES');

-- The first policy's broker takes over as main producer at its next endorsement.
INSERT INTO tprodchg (policy_iss_off_cd, policy_no, certificate_no, producer_role_cd, change_fg, producer_cd,
                      change_text, producer_nm, comm_type_cd, comm_pct)
VALUES ('001', 'P000000001', 0, 'M', '1', 'BRK001', 'Producer change', 'Eastern Harbour Brokers Ltd', 'P', 12.5);
INSERT INTO tmasterpolw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                         endorsement_no, master_policy_no, src_sys_id, userid_cd, master_pol_fg)
VALUES ('W900000007', '1', '001', 'P000000005', 0, '000000', 0, 'P000000006', 'CL', 'DEMO', 'Y');

-- An expired property policy of the demo's submission client, from the broker: named as the
-- prior policy of the new term, it offers its expiry date (11/15/2026) as the new inception.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', NULL, NULL, 'CHN001', 'P000000009', 0, '000000', 0, 'PRP01', NULL, 'Yangtze River Shipping Co Ltd', 'BRK001', 10, 'P', '2025-11-15T00:00:00.000', '2026-11-15T00:00:00.000', '2025-11-15T00:00:00.000', '2026-11-15T00:00:00.000', '2025-11-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
